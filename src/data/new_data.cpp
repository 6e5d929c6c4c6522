/*
 * Creates the two databases of a new shop and can also list the tables and columns that such a
 * shop has. createData writes everything in one transaction, from the schema to the schema
 * version. tablesOfANewShop makes no database but reads the same schema.sql, addedColumns and
 * sizeTableLabels, so a change to these reaches both. The loops over kinds and genders that make
 * the size tables are written in both, and must stay alike.
 */
#include "data/new_data.h"

#include "core/size_model.h"
#include "core/text.h"
#include "data/accounts.h"
#include "data/article.h"
#include "data/store.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QtEndian>

namespace tarvelo {
namespace {

QByteArray embedded(const QString& name)
{
    QFile file(":/data/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// The schema with integer columns added to one table, after its DELETED column.
QString withColumns(QString schema, const QString& table, const QStringList& columns)
{
    // The blank and the bracket after the name keep a table whose name merely begins the same from
    // matching. The columns go in before the line break of the closing ") STRICT", after the last
    // column, so each brings its own leading comma.
    const qsizetype end = schema.indexOf("\n) STRICT", schema.indexOf("CREATE TABLE " + table + " ("));
    QString added;
    for (const QString& column : columns)
        added += ",\n    " + column + " INTEGER NOT NULL DEFAULT 0";
    return schema.insert(end, added);
}

/// The integer columns that the rights table and the size model add to tables of schema.sql.
std::vector<std::pair<QString, QStringList>> addedColumns()
{
    QStringList rights;
    for (const RightInfo& info : rightsTable())
        rights << rightColumn(info.right);
    std::vector<std::pair<QString, QStringList>> added{{"USUARIOS", rights}};
    for (const Kind kind : AllKinds) {
        QStringList columns;
        // One article table holds the columns of all size models of its kind, so no two models may
        // give a column the same name.
        for (const SizeModel* sizes : SizeModel::allOf(kind)) {
            for (int slot = 0; slot < sizes->slotCount(); ++slot)
                columns << sizes->stockColumn(slot);
            for (int band = 0; band < sizes->bandCount(); ++band) {
                for (const PriceField field : AllPriceFields)
                    columns << sizes->priceColumn(band, field);
            }
        }
        added.emplace_back(articleTable(kind), columns);
    }
    return added;
}

QString wholeSchema()
{
    QString schema = embedded("schema.sql");
    for (const auto& [table, columns] : addedColumns())
        schema = withColumns(schema, table, columns);
    return schema;
}

/// The US sizes of a footwear table's slots. Children's sizes start again at 1 after 13.
QStringList usSizes(Gender gender)
{
    // usSizeLabels reads one label for each slot of the gender's size model, so a list must not be
    // shorter than the model has slots. The lists hold 16, 11 and 23 sizes.
    const QString sizes =
        gender == Gender::Caballero ? "3.5 4.0 5.0 5.5 6.5 7.0 8.0 8.5 9.5 10.0 11.0 12.0 12.5 13.5 14.5 15.0"
        : gender == Gender::Senora
            ? "4.0 5.0 5.5 6.5 7.0 8.0 8.5 9.5 10.0 11.0 12.0"
            : "4.5 5.5 6.0 7.0 8.0 8.5 9.5 10.0 11.0 11.5 12.5 13.0 1.0 2.0 2.5 3.5 4.0 5.0 5.5 6.5 7.0 8.0 8.5";
    return sizes.split(u' ');
}

/// A size table's labels: its size codes, and for footwear the US sizes too.
Fields sizeTableLabels(Kind kind, Gender gender)
{
    const SizeModel& sizes = SizeModel::of(kind, gender);
    Fields labels;
    for (int slot = 0; slot < sizes.slotCount(); ++slot)
        labels.push_back({QString("A%1").arg(slot + 1), QString::number(sizes.sizeCode(slot))});
    if (kind == Kind::Calzado) {
        int number = 0;
        for (const QString& size : usSizes(gender))
            labels.push_back({QString("B%1").arg(++number), size});
    }
    return labels;
}

// Makes a size table with a single row. Columns and row come from the same labels, so they always
// match, and onlyRow in settings.cpp later depends on that row.
void createSizeTable(Store& store, Kind kind, Gender gender)
{
    const QString table = SizeModel::of(kind, gender).table();
    const Fields labels = sizeTableLabels(kind, gender);
    QStringList columns;
    for (const Field& label : labels)
        columns << label.column + " TEXT NOT NULL";
    store.execute(QString("CREATE TABLE LIBRES.%1 (%2) STRICT").arg(table, columns.join(", ")));
    store.insert(table, labels);
}

/// The tables of a new shop, with their columns, in each of its databases. schema.sql names each column
/// of a table first on a line of its own, indented by four blanks.
std::map<QString, std::vector<MadeTable>> tablesOfANewShop()
{
    std::map<QString, std::vector<MadeTable>> tables;
    QStringList* columns = nullptr;
    for (const QString& line : QString::fromUtf8(embedded("schema.sql")).split(u'\n')) {
        if (line.startsWith("CREATE TABLE ")) {
            const QString name = line.section(u' ', 2, 2);
            const bool settings = name.startsWith("LIBRES.");
            std::vector<MadeTable>& of = tables[settings ? "LIBRES" : "main"];
            of.push_back({settings ? name.mid(7) : name, {}});
            // Taken again after each new table, since push_back may move the earlier ones. A line
            // that neither starts a table nor is indented sets it to null, so that indented lines
            // after the end of a table add nothing.
            columns = &of.back().columns;
        } else if (columns && line.startsWith("    ")) {
            *columns << line.section(u' ', 0, 0, QString::SectionSkipEmpty);
        } else {
            columns = nullptr;
        }
    }
    for (const auto& [table, added] : addedColumns()) {
        for (MadeTable& made : tables["main"]) {
            if (made.name == table)
                made.columns << added;
        }
    }
    for (const Kind kind : {Kind::Calzado, Kind::Textil}) {
        for (const Gender gender : gendersOf(kind)) {
            MadeTable& made =
                tables["LIBRES"].emplace_back(MadeTable{SizeModel::of(kind, gender).table(), {}});
            for (const Field& label : sizeTableLabels(kind, gender))
                made.columns << label.column;
        }
    }
    return tables;
}

/// The translations of a gettext catalogue.
QHash<QString, QString> readCatalogue(const QByteArray& catalogue)
{
    // A catalogue begins with the number 0x950412de in the byte order of its maker, so a first
    // byte of de means low byte first.
    const bool littleEndian = catalogue.startsWith('\xde');
    const auto word = [&](quint32 at) {
        const char* bytes = catalogue.constData() + at;
        return littleEndian ? qFromLittleEndian<quint32>(bytes) : qFromBigEndian<quint32>(bytes);
    };
    // A table entry is 8 bytes long: the length of a string, then its offset in the file. Index 2
    // has its length at table + 16 and its offset at table + 20.
    const auto entry = [&](quint32 table, quint32 index) {
        return QString::fromUtf8(catalogue.mid(word(table + 8 * index + 4), word(table + 8 * index)));
    };
    QHash<QString, QString> translations;
    // The header keeps the number of strings at byte 8, and the offsets of the tables of original
    // and translated strings at 12 and 16.
    for (quint32 index = 0; index < word(8); ++index)
        translations.insert(entry(word(12), index), entry(word(16), index));
    return translations;
}

void insertCountries(Store& store)
{
    const QHash<QString, QString> spanish = readCatalogue(embedded("iso_3166-1.mo"));
    const QJsonArray countries = QJsonDocument::fromJson(embedded("iso_3166-1.json"))["3166-1"].toArray();
    for (const QJsonValue country : countries) {
        const QString common = country["common_name"].toString();
        // The common name serves only if the catalogue translates it. Otherwise the formal name
        // does, and it is stored untranslated if the catalogue lacks it too.
        const QString name =
            !common.isEmpty() && spanish.contains(common) ? common : country["name"].toString();
        store.insert("PAISES", {{"PAIS", spanish.value(name, name).toUpper()}});
    }
}

void insertAdministrator(Store& store, const QString& password, QDate today)
{
    Fields type = rightFields(Rights::all());
    type.push_back({"TIPO", "ADMINISTRADOR"});
    store.insert("DEPENDIENTES", {{"NOMBRE", encript1("ADMIN")},
                                  {"CLAVE", hashPassword(password)},
                                  {"COD_TIP", store.insert("USUARIOS", type)},
                                  {"FEC_ALT", today}});
}

} // namespace

void createData(const Installation& installation, const QString& adminPassword, QDate today)
{
    // Checked before removeUnfinished exists, so a refusal leaves the files of an existing shop
    // alone.
    if (QFileInfo::exists(installation.dataFile()) || QFileInfo::exists(installation.settingsFile()))
        throw StoreError("La carpeta ya contiene datos de una tienda: "
                         + QDir::toNativeSeparators(installation.folder()));
    for (const QString& folder : {installation.dataFolder(), installation.settingsFolder()}) {
        if (!QDir().mkpath(folder))
            throw StoreError("No se puede crear la carpeta " + QDir::toNativeSeparators(folder));
    }
    // Made before the store and so destroyed after it: on a failure the transaction and the
    // connections end first, and only then are the files removed, which Windows may refuse while
    // they are open.
    auto removeUnfinished = qScopeGuard([&] {
        QFile::remove(installation.dataFile());
        QFile::remove(installation.settingsFile());
    });

    Store store(installation, Store::Access::Create);
    Transaction transaction(store, Writes::Both);
    store.script(wholeSchema());
    store.script(embedded("delivered.sql"));
    for (const Kind kind : {Kind::Calzado, Kind::Textil}) {
        for (const Gender gender : gendersOf(kind))
            createSizeTable(store, kind, gender);
    }
    insertCountries(store);
    insertAdministrator(store, adminPassword, today);
    // From last year to four years ahead: a shop made in 2024 gets 2023 to 2028.
    for (int year = today.year() - 1; year <= today.year() + 4; ++year)
        store.insert("PERIODO", {{"ANO", QString::number(year)}});
    store.script(
        QString("PRAGMA main.user_version = %1; PRAGMA LIBRES.user_version = %1").arg(Store::SchemaVersion));
    transaction.commit();
    removeUnfinished.dismiss();
}

// Throws std::out_of_range for a name other than "main" or "LIBRES". The reference stays valid
// until the program ends.
const std::vector<MadeTable>& madeTables(const QString& database)
{
    // Worked out once: it is the same for every shop, and the start checks every file against it.
    static const std::map<QString, std::vector<MadeTable>> made = tablesOfANewShop();
    return made.at(database);
}

} // namespace tarvelo
