#include "data/store.h"

#include "core/text.h"
#include "data/checked_deletion.h"
#include "data/new_data.h"
#include "data/sqlite_errors.h"

#include <algorithm>
#include <array>

namespace tarvelo {
namespace {

constexpr size_t MostCachedStatements = 256;

std::string_view textOf(sqlite3_value* value)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return text ? std::string_view(text, size_t(sqlite3_value_bytes(value))) : std::string_view();
}

void startsWith(sqlite3_context* call, int, sqlite3_value** arguments)
{
    sqlite3_result_int(call, textOf(arguments[0]).starts_with(textOf(arguments[1])));
}

int collateSpanish(void*, int sizeA, const void* a, int sizeB, const void* b)
{
    return compareSpanish({static_cast<const char*>(a), size_t(sizeA)},
                          {static_cast<const char*>(b), size_t(sizeB)});
}

/// The two files, those that the transaction in course writes first: a write refused, or a fault of the
/// disk, most likely comes from one of them. When the write may have been refused, a file that SQLite opened
/// for reading alone, as it does without a word for one that it may not write, is refused here.
std::array<SqliteFile, 2> writtenFirst(const Installation& installation, sqlite3* connection, bool refused)
{
    struct Named {
        const char* database;
        SqliteFile file;
    };
    std::array<Named, 2> files{{{"main", {installation.dataFile(), "los datos"}},
                                {"LIBRES", {installation.settingsFile(), "los datos"}}}};
    std::ranges::stable_partition(files, [connection](const Named& each) {
        return connection && sqlite3_txn_state(connection, each.database) == SQLITE_TXN_WRITE;
    });
    for (const auto& [database, file] : files) {
        if (refused && connection && sqlite3_db_readonly(connection, database) == 1)
            throw fileRefusal(file);
    }
    return {files[0].file, files[1].file};
}

/// Runs work on one of the two files, naming it in what goes wrong.
template <class Work>
void naming(const QString& file, Work work)
{
    try {
        work();
    } catch (const StoreError& error) {
        // Unless what went wrong names it already.
        if (error.text().contains(QDir::toNativeSeparators(file)))
            throw;
        throw StoreError(error.text() + "\nArchivo: " + QDir::toNativeSeparators(file));
    }
}

} // namespace

template <class Work>
void Store::talking(Work work)
{
    try {
        m_wait.talking(work);
    } catch (const SQLite::Exception& error) {
        // Rights taken away while the program runs, or a disk that fails; SQLite names neither file nor
        // folder.
        sqlite3* connection = m_database ? m_database->getHandle() : nullptr;
        throw explainSqliteFailure(
            error, writtenFirst(m_installation, connection, mayBeARefusedWrite(error.getErrorCode())));
    }
}

Store::Store(const Installation& installation, WaitHandler waitHandler, WaitOver waitOver)
    : Store(installation, Access::Existing, std::move(waitHandler), std::move(waitOver))
{
    waitFor(m_presence, AdvisoryLock::Shared);
    refuseWhatCannotBeWritten();
}

Store::Store(const Installation& installation, Access access, WaitHandler waitHandler, WaitOver waitOver)
    : m_installation(installation), m_presence(installation, "puestos"),
      m_wait(std::move(waitHandler), std::move(waitOver))
{
    checkDeletions();
    for (const QString& file : {installation.dataFile(), installation.settingsFile()}) {
        if (access == Access::Existing && !QFileInfo::exists(file))
            throw StoreError("No se encuentran los datos de la tienda: falta "
                             + QDir::toNativeSeparators(file)
                             + ". Arranque Tarvelo desde la carpeta de la tienda.");
    }
    naming(installation.dataFile(), [&] {
        talking([&] {
            const int flags = SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX
                              | (access == Access::Create ? SQLite::OPEN_CREATE : 0);
            m_database = std::make_unique<SQLite::Database>(installation.dataFile().toStdString(), flags);
            m_wait.serve(*m_database);
            sqlite3* handle = m_database->getHandle();
            m_database->check(
                sqlite3_create_collation(handle, "SPANISH", SQLITE_UTF8, nullptr, collateSpanish));
            m_database->createFunction("starts_with", 2, true, nullptr, startsWith);
        });
    });
    // The data is read before the settings are attached, which would read it first and blame them.
    if (access == Access::Existing)
        naming(installation.dataFile(), [&] { checkDatabase("main"); });
    naming(installation.settingsFile(), [&] {
        execute("ATTACH ? AS LIBRES", {installation.settingsFile()});
        if (access == Access::Existing)
            checkDatabase("LIBRES");
    });
    // The rollback journal stays: a write-ahead log does not work on a shared folder.
    script("PRAGMA main.synchronous = EXTRA; PRAGMA LIBRES.synchronous = EXTRA;"
           "PRAGMA main.cache_size = -32768; PRAGMA temp_store = MEMORY");
}

Store::~Store() = default;

void Store::checkDatabase(const QString& database)
{
    // SQLite takes an empty file for a database without tables, of version 0.
    if (number("PRAGMA " + database + ".page_count") == 0)
        throw StoreError("El archivo de datos está vacío. Restaure una copia de seguridad");
    if (const qint64 version = number("PRAGMA " + database + ".user_version"); version != SchemaVersion) {
        throw StoreError(
            QString("Los datos de la tienda son de una versión desconocida (%1); este programa usa la %2")
                .arg(version)
                .arg(SchemaVersion));
    }
    // A file of the right version without the tables or the columns of its own, such as the other one
    // copied over it. Columns that it has beside them, it may keep.
    QHash<QString, QSet<QString>> found;
    forEach(QString("SELECT t.name, c.name FROM %1.sqlite_schema AS t, pragma_table_info(t.name, '%1') AS c "
                    "WHERE t.type = 'table'")
                .arg(database),
            {}, [&](const Row& row) { found[row.text(0)].insert(row.text(1)); });
    for (const MadeTable& made : madeTables(database)) {
        const auto columns = found.constFind(made.name);
        if (columns == found.cend()) {
            throw StoreError(
                QString(
                    "La base de datos está dañada. Restaure una copia de seguridad (no tiene la tabla %1)")
                    .arg(made.name));
        }
        for (const QString& column : made.columns) {
            if (!columns->contains(column)) {
                throw StoreError(QString("La base de datos está dañada. Restaure una copia de seguridad "
                                         "(la tabla %1 no tiene la columna %2)")
                                     .arg(made.name, column));
            }
        }
    }
    // Reading both ends of every table finds most damage at once; a whole check would delay each start.
    for (const QString& table : found.keys())
        script(QString(R"(SELECT min(rowid) FROM "%1"; SELECT max(rowid) FROM "%1")")
                   .arg(QString(table).replace('"', R"("")")));
}

void Store::refuseWhatCannotBeWritten() const
{
    refuseFoldersThatCannotBeWritten(
        writtenFirst(m_installation, m_database ? m_database->getHandle() : nullptr, true));
}

int Store::execute(const QString& sql, const Values& values)
{
    forEach(sql, values, [](const Row&) {});
    return m_database->getChanges();
}

int Store::insert(const QString& table, const Fields& fields)
{
    QStringList columns;
    Values values;
    for (const Field& field : fields) {
        columns << field.column;
        values.push_back(field.value);
    }
    execute(QString("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(table, columns.join(", "), QStringList(columns.size(), "?").join(", ")),
            values);
    return int(m_database->getLastInsertRowid());
}

int Store::update(const QString& table, const Fields& fields, const QString& where, const Values& values)
{
    QStringList assignments;
    Values all;
    for (const Field& field : fields) {
        assignments << field.column + " = ?";
        all.push_back(field.value);
    }
    all.insert(all.end(), values.begin(), values.end());
    return execute(QString("UPDATE %1 SET %2 WHERE %3")
                       .arg(table, assignments.join(", "), where.isEmpty() ? "TRUE" : where),
                   all);
}

void Store::forEach(const QString& sql, const Values& values, const std::function<void(const Row&)>& visit)
{
    talking([&] {
        // Out of the cache while it runs, so that `visit` may query too; dropped, and so finished, on
        // failure.
        auto cached = m_statements.extract(sql);
        auto statement = cached ? std::move(cached.mapped())
                                : std::make_unique<SQLite::Statement>(*m_database, sql.toStdString());
        Q_ASSERT(statement->getBindParameterCount() == int(values.size()));
        int position = 0;
        for (const Value& value : values)
            value.bindTo(*statement, ++position);
        const Row row(*statement);
        while (statement->executeStep())
            visit(row);
        statement->reset();

        if (m_statements.size() >= MostCachedStatements)
            m_statements.clear();
        m_statements.emplace(sql, std::move(statement));
    });
}

qint64 Store::number(const QString& sql, const Values& values)
{
    return row(sql, values, [](const Row& row) { return row.number(0); }).value_or(0);
}

QString Store::text(const QString& sql, const Values& values)
{
    return texts(sql, values).value(0);
}

QStringList Store::texts(const QString& sql, const Values& values)
{
    QStringList result;
    forEach(sql, values, [&](const Row& row) { result << row.text(0); });
    return result;
}

bool Store::whileAlone(const std::function<void()>& work)
{
    const bool alone = m_presence.tryLock(AdvisoryLock::Exclusive);
    try {
        if (alone)
            work();
    } catch (...) {
        rejoin();
        throw;
    }
    rejoin();
    return alone;
}

void Store::rejoin()
{
    try {
        waitFor(m_presence, AdvisoryLock::Shared);
    } catch (const WaitAbandoned&) {
        // A connected workstation must be seen as one, or another could pack beside it.
        throw LeftTheShop();
    }
}

void Store::waitFor(AdvisoryLock& lock, AdvisoryLock::Mode mode)
{
    m_wait.until([&] { return lock.tryLock(mode); });
}

void Store::script(const QString& sql)
{
    talking([&] { m_database->exec(sql.toStdString()); });
}

Transaction::Transaction(Store& store, Writes writes) : m_store(store), m_nested(store.inTransaction())
{
    if (m_nested) {
        Q_ASSERT_X(m_store.m_writes == Writes::Both || m_store.m_writes == writes, "Transaction",
                   "an act inside another changes a file that the outer one did not lock");
        m_store.execute("SAVEPOINT nested");
    } else {
        begin(writes);
        m_store.m_writes = writes;
    }
    ++m_store.m_transactionDepth;
}

void Transaction::begin(Writes writes)
{
    if (writes == Writes::Both) {
        m_store.execute("BEGIN IMMEDIATE");
        return;
    }
    // BEGIN IMMEDIATE would lock both files, and then commit through a super-journal even when one of
    // them is unchanged. A write that changes nothing takes the lock of its own file alone, and waits for
    // it as every write does.
    m_store.execute("BEGIN");
    try {
        m_store.execute(writes == Writes::Tables ? "DELETE FROM main.FACTURA WHERE FALSE"
                                                 : "DELETE FROM LIBRES.PERIODO WHERE FALSE");
    } catch (...) {
        m_store.m_database->tryExec("ROLLBACK");
        throw;
    }
}

Transaction::~Transaction()
{
    --m_store.m_transactionDepth;
    // This fails only when SQLite has already rolled back by itself.
    if (!m_committed)
        m_store.m_database->tryExec(m_nested ? "ROLLBACK TO nested; RELEASE nested" : "ROLLBACK");
}

void Transaction::commit()
{
    // A file written that was not locked at the start could refuse its lock without waiting, and one read
    // by an act on the settings alone could leave two workstations waiting for each other.
    [[maybe_unused]] sqlite3* handle = m_store.m_database->getHandle();
    Q_ASSERT_X(m_nested || m_store.m_writes != Writes::Tables
                   || sqlite3_txn_state(handle, "LIBRES") != SQLITE_TXN_WRITE,
               "Transaction", "an act on the tables changed the settings");
    Q_ASSERT_X(m_nested || m_store.m_writes != Writes::Settings
                   || sqlite3_txn_state(handle, "main") == SQLITE_TXN_NONE,
               "Transaction", "an act on the settings used the tables");
    m_store.execute(m_nested ? "RELEASE nested" : "COMMIT");
    m_committed = true;
}

} // namespace tarvelo
