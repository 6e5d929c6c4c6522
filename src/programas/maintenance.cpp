#include "programas/maintenance.h"

#include "data/snapshot.h"

#include <QSaveFile>
#include <QScopeGuard>

#include <filesystem>
#include <iostream>

namespace tarvelo {
namespace {

constexpr std::array PackedTables{"FACTURA",    "PROVINCIAS",   "PROVEEDOR",    "ZAPATOS",   "TEXTIL",
                                  "CONCEPTOS",  "COMPRA",       "PEDIDO",       "COLORES",   "FAMILIAS",
                                  "TEMPORADAS", "TIPPROVEEDOR", "BANCOS",       "DBFPAG",    "PAISES",
                                  "USUARIOS",   "DEPENDIENTES", "COMPLEMENTOS", "IVAS",      "PAGOSP",
                                  "INVENTARIO", "MARCAS",       "TIENDAS",      "TRANSPASOS"};

constexpr auto DayFormat = "dd-MM-yyyy";

void check(bool done, const QString& path)
{
    if (!done)
        throw Failure("No se puede copiar a " + QDir::toNativeSeparators(path));
}

class DailyCopy {
public:
    DailyCopy(const Installation& installation, const QString& folder, QDate day)
        : m_installation(installation), m_backups(folder),
          m_target(m_backups.filePath(day.toString(DayFormat)))
    {}

    void write() const
    {
        // A missing folder is most likely an unplugged disk, and a copy onto the shop itself would destroy
        // it.
        check(m_backups.exists() && QDir(m_target.folder()) != QDir(m_installation.folder()),
              m_target.folder());
        copyFolder(m_installation.logoFolder(), m_target.folder());
        copyFolder(m_installation.settingsFolder(), m_target.settingsFolder());
        copyFolder(m_installation.dataFolder(), m_target.dataFolder());

        const std::array<std::array<QString, 2>, 2> databases{
            {{m_installation.settingsFile(), m_target.settingsFile()},
             {m_installation.dataFile(), m_target.dataFile()}}};
        const auto removeUnfinished = qScopeGuard([&] {
            for (const auto& [source, copy] : databases)
                QFile::remove(unfinished(copy));
        });
        for (const auto& [source, copy] : databases)
            writeSnapshot(source, unfinished(copy));
        for (const auto& [source, copy] : databases) {
            // Unlike QFile's, this rename replaces the earlier copy in one step.
            std::error_code error;
            std::filesystem::rename(QFile(unfinished(copy)).filesystemFileName(),
                                    QFile(copy).filesystemFileName(), error);
            check(!error, copy);
        }
    }

private:
    static QString unfinished(const QString& file) { return file + ".tmp"; }

    /// The databases and their journals are not copied as files, and neither are other backups.
    bool isSkipped(const QFileInfo& entry) const
    {
        if (entry.isDir())
            return entry.isSymLink()
                   || (entry.dir() == m_backups && QDate::fromString(entry.fileName(), DayFormat).isValid());
        return entry.filePath().startsWith(m_installation.dataFile())
               || entry.filePath().startsWith(m_installation.settingsFile());
    }

    void copyFolder(const QString& source, const QString& target) const
    {
        check(QDir().mkpath(target), target);
        for (const QFileInfo& entry :
             QDir(source).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString copy = QDir(target).filePath(entry.fileName());
            if (isSkipped(entry))
                continue;
            if (entry.isDir()) {
                copyFolder(entry.filePath(), copy);
                continue;
            }
            QFile from(entry.filePath());
            QSaveFile to(copy);
            check(from.open(QIODevice::ReadOnly) && to.open(QIODevice::WriteOnly)
                      && to.write(from.readAll()) == from.size() && to.commit(),
                  copy);
        }
    }

    const Installation& m_installation;
    const QDir m_backups;
    /// The dated folder has the shape of an installation.
    const Installation m_target;
};

/// A workstation killed while it committed to both files can leave its super-journal behind for good.
/// Once this one is alone and has read both files, SQLite has rolled back any commit left unfinished,
/// and without a journal that could name it a super-journal is of no use.
void removeSuperJournals(Store& store)
{
    store.number("SELECT count(*) FROM main.sqlite_schema");
    store.number("SELECT count(*) FROM LIBRES.sqlite_schema");
    const Installation& installation = store.installation();
    for (const QString& database : {installation.dataFile(), installation.settingsFile()}) {
        if (QFileInfo::exists(database + "-journal"))
            return;
    }
    const QFileInfo data(installation.dataFile());
    for (const QFileInfo& file : QDir(data.path()).entryInfoList({data.fileName() + "-mj*"}, QDir::Files))
        QFile::remove(file.filePath());
}

} // namespace

void regenerar(Store& store)
{
    store.whileAlone([&store] {
        // A transaction that changes nothing writes nothing.
        Transaction transaction(store);
        for (const QString table : PackedTables)
            store.execute("DELETE FROM " + table + " WHERE DELETED");
        transaction.commit();
        removeSuperJournals(store);
    });
    if (!QFileInfo::exists(store.installation().markerFile()))
        std::cout << "Warning! No Procedure File Found!" << std::endl;
}

void backup(const Installation& installation, const QString& folder, QDate day)
{
    DailyCopy(installation, folder, day).write();
}

} // namespace tarvelo
