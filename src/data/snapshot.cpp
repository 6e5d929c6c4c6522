#include "data/snapshot.h"

#include "data/sqlite_errors.h"

#include <QFile>
#include <SQLiteCpp/Backup.h>

#include <array>
#include <memory>

namespace tarvelo {
namespace {

/// A connection to `database` in a transaction that has read it, and so holds its read lock.
std::unique_ptr<SQLite::Database> reading(const QString& database, BusyWait& wait)
{
    auto source = std::make_unique<SQLite::Database>(database.toStdString(), SQLite::OPEN_READWRITE);
    wait.serve(*source);
    source->exec("BEGIN");
    source->execAndGet("SELECT count(*) FROM sqlite_schema");
    return source;
}

/// How the user knows a database of the shop, and its copy.
SqliteFile shopFile(const QString& database)
{
    return {database, "los datos"};
}

SqliteFile copyFile(const QString& copy)
{
    return {copy, "la copia de seguridad"};
}

} // namespace

void waitForReading(const QString& database, BusyWait& wait)
{
    const std::array files{shopFile(database)};
    translatingErrors(files, [&] { wait.talking([&] { reading(database, wait); }); });
}

void writeSnapshot(const QString& database, const QString& copy, BusyWait& wait)
{
    QFile::remove(copy);
    // The read lock first, and under it all pages in one step.
    std::unique_ptr<SQLite::Database> source;
    const std::array shop{shopFile(database)};
    translatingErrors(shop, [&] { wait.talking([&] { source = reading(database, wait); }); });
    // Writing, the copy fails more likely than the shop, which is read.
    const std::array both{copyFile(copy), shopFile(database)};
    translatingErrors(both, [&] {
        wait.talking([&] {
            SQLite::Database target(copy.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            target.exec("PRAGMA journal_mode = OFF; PRAGMA synchronous = FULL");
            if (const int result = SQLite::Backup(target, *source).executeStep(); result != SQLITE_DONE)
                throw SQLite::Exception(sqlite3_errstr(result), result);
        });
    });
    source.reset();
    const std::array made{copyFile(copy)};
    translatingErrors(made, [&] {
        // A new connection reads the file, not the pages that the old one remembers.
        const std::string verdict =
            SQLite::Database(copy.toStdString()).execAndGet("PRAGMA quick_check(1)").getString();
        if (verdict != "ok")
            throw SQLite::Exception(verdict, SQLITE_CORRUPT);
    });
}

} // namespace tarvelo
