#include "programas/maintenance.h"

#include "data/snapshot.h"
#include "data/sqlite_errors.h"
#include "data/store_error.h"

#include <QScopeGuard>
#include <QStorageInfo>

#include <filesystem>
#include <iostream>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <cerrno>
#endif

namespace tarvelo {
namespace {

constexpr std::array PackedTables{"FACTURA",    "PROVINCIAS",   "PROVEEDOR",    "ZAPATOS",   "TEXTIL",
                                  "CONCEPTOS",  "COMPRA",       "PEDIDO",       "COLORES",   "FAMILIAS",
                                  "TEMPORADAS", "TIPPROVEEDOR", "BANCOS",       "DBFPAG",    "PAISES",
                                  "USUARIOS",   "DEPENDIENTES", "COMPLEMENTOS", "IVAS",      "PAGOSP",
                                  "INVENTARIO", "MARCAS",       "TIENDAS",      "TRANSPASOS"};

constexpr auto DayFormat = "dd-MM-yyyy";

/// A copy that could not be made, with why in the words of whoever leaves the shop.
class BackupFailure : public Failure {
public:
    explicit BackupFailure(const QString& why)
        : Failure("No se ha podido realizar la copia de seguridad.\n" + why)
    {}
};

QString quoted(const QString& path)
{
    return '"' + QDir::toNativeSeparators(path) + '"';
}

bool fillsTheDisk(const std::error_code& error)
{
#ifdef Q_OS_WIN
    // Windows's own answers, which not every C++ library maps to the portable conditions.
    if (error.category() == std::system_category()
        && (error.value() == ERROR_DISK_FULL || error.value() == ERROR_HANDLE_DISK_FULL))
        return true;
#else
    if (error.value() == EDQUOT)
        return true;
#endif
    return error == std::errc::no_space_on_device;
}

bool isRefused(const std::error_code& error)
{
#ifdef Q_OS_WIN
    if (error.category() == std::system_category()
        && (error.value() == ERROR_ACCESS_DENIED || error.value() == ERROR_WRITE_PROTECT))
        return true;
#endif
    return error == std::errc::permission_denied || error == std::errc::operation_not_permitted
           || error == std::errc::read_only_file_system;
}

class DailyCopy {
public:
    DailyCopy(const Installation& installation, const QString& folder, QDate day, BusyWait::Handler waiting,
              BusyWait::Over over)
        : m_installation(installation), m_folder(folder), m_backups(folder),
          m_target(m_backups.filePath(day.toString(DayFormat))), m_wait(std::move(waiting), std::move(over))
    {}

    void write()
    {
        // A missing folder is most likely an unplugged disk, or one that only another workstation has.
        if (!QFileInfo(m_folder).isDir())
            throw BackupFailure(
                QString("La carpeta %1 no existe en este puesto: conecte su disco o elija otra "
                        "en Utilidades > Base de Datos > Backup.")
                    .arg(quoted(m_folder)));
        // A copy onto the shop itself would destroy it.
        if (QDir(m_target.folder()) == QDir(m_installation.folder()))
            throw BackupFailure(QString("La copia iría a la carpeta de la propia tienda, %1.")
                                    .arg(quoted(m_target.folder())));
        // What a copy that stops had made goes again: an earlier copy of the day keeps its databases, and
        // without one no folder of the day is left that could be taken for a copy.
        auto unmake = qScopeGuard([this] { unmakeAll(); });
        const std::array<std::array<QString, 2>, 2> databases{
            {{m_installation.settingsFile(), m_target.settingsFile()},
             {m_installation.dataFile(), m_target.dataFile()}}};
        const auto removeUnfinished = qScopeGuard([&] {
            for (const auto& [source, copy] : databases)
                QFile::remove(unfinished(copy));
        });
        // Nothing is made while another workstation holds the databases, so that no copy stands half made
        // while this one waits; and they are copied first, so that a wait given up after all leaves an
        // earlier copy of the day as it was.
        for (const auto& [source, copy] : databases)
            waitFor(source);
        makeFolder(m_target.folder());
        makeFolder(m_target.settingsFolder());
        makeFolder(m_target.dataFolder());
        for (const auto& [source, copy] : databases)
            snapshot(source, unfinished(copy));
        copyFolder(m_installation.logoFolder(), m_target.folder());
        copyFolder(m_installation.settingsFolder(), m_target.settingsFolder());
        copyFolder(m_installation.dataFolder(), m_target.dataFolder());
        for (const auto& [source, copy] : databases)
            replace(unfinished(copy), copy);
        unmake.dismiss();
    }

private:
    static QString unfinished(const QString& file) { return file + ".tmp"; }
    static std::filesystem::path path(const QString& file) { return QFile(file).filesystemFileName(); }

    /// Says why `error` stopped the copy at `place`, which was to take `bytes`. Some systems tell a full disk
    /// only by writing less than was asked, as an input or output error.
    void check(const std::error_code& error, const QString& place, qint64 bytes = 0) const
    {
        if (!error)
            return;
        if (fillsTheDisk(error) || hasNoRoom(place, bytes))
            diskIsFull();
        if (isRefused(error))
            writingIsRefused();
        throw BackupFailure(QString("No se puede escribir %1: %2.")
                                .arg(quoted(place), QString::fromLocal8Bit(error.message()).trimmed()));
    }

    [[noreturn]] void diskIsFull() const
    {
        throw BackupFailure(QString("El disco de la carpeta %1 está lleno.").arg(quoted(m_folder)));
    }

    [[noreturn]] void writingIsRefused() const
    {
        throw BackupFailure(QString("No hay permiso para escribir en la carpeta %1.").arg(quoted(m_folder)));
    }

    static bool hasNoRoom(const QString& place, qint64 bytes)
    {
        const QStorageInfo disk(QFileInfo(place).absolutePath());
        return disk.isValid() && disk.bytesAvailable() < bytes;
    }

    void waitFor(const QString& database)
    {
        try {
            waitForReading(database, m_wait);
        } catch (const StoreError& failure) {
            throw BackupFailure(failure.text());
        }
    }

    void snapshot(const QString& database, const QString& copy)
    {
        try {
            writeSnapshot(database, copy, m_wait);
        } catch (const StoreError& failure) {
            // SQLite says what went wrong in its own words; the two that the user can mend are told as for
            // any other file.
            if (hasNoRoom(copy, QFileInfo(database).size()))
                diskIsFull();
            if (!QFileInfo(QFileInfo(copy).absolutePath()).isWritable())
                writingIsRefused();
            throw BackupFailure(failure.text());
        }
    }

    /// The databases and their journals are not copied as files, and neither are other backups.
    bool isSkipped(const QFileInfo& entry) const
    {
        if (entry.isDir())
            return entry.isSymLink()
                   || (entry.dir() == m_backups && QDate::fromString(entry.fileName(), DayFormat).isValid());
        return entry.filePath().startsWith(m_installation.dataFile())
               || entry.filePath().startsWith(m_installation.settingsFile());
    }

    /// Makes `folder`, unless it is there already. Its parent is there.
    void makeFolder(const QString& folder)
    {
        std::error_code error;
        if (std::filesystem::create_directory(path(folder), error))
            m_made.push_back(path(folder));
        check(error, folder);
    }

    /// Puts `file` in the place of `copy`, replacing an earlier one.
    void replace(const QString& file, const QString& copy, qint64 bytes = 0)
    {
        const bool isNew = !QFileInfo::exists(copy);
        // Unlike QFile's, this rename replaces the earlier copy in one step.
        std::error_code error;
        std::filesystem::rename(path(file), path(copy), error);
        check(error, copy, bytes);
        if (isNew)
            m_made.push_back(path(copy));
    }

    /// Takes away the files and folders that this copy made, the folders only if nothing else came in.
    void unmakeAll()
    {
        for (auto made = m_made.rbegin(); made != m_made.rend(); ++made) {
            std::error_code ignored;
            std::filesystem::remove(*made, ignored);
        }
    }

    void copyFolder(const QString& source, const QString& target)
    {
        makeFolder(target);
        for (const QFileInfo& entry :
             QDir(source).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString copy = QDir(target).filePath(entry.fileName());
            if (isSkipped(entry))
                continue;
            if (entry.isDir())
                copyFolder(entry.filePath(), copy);
            else
                copyFile(entry.filePath(), copy);
        }
    }

    /// Replaces an earlier copy only once the new one is whole.
    void copyFile(const QString& source, const QString& copy)
    {
        const std::filesystem::path partial = path(unfinished(copy));
        const auto removePartial = qScopeGuard([&] {
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
        });
        // One left by a workstation that was stopped while it copied goes first: on Windows GCC 12's library
        // overwrites no file, and answers that it exists.
        std::error_code error;
        std::filesystem::remove(partial, error);
        if (!error)
            std::filesystem::copy_file(path(source), partial, error);
        // While the partial copy still takes its room.
        check(error, copy, QFileInfo(source).size());
        replace(unfinished(copy), copy, QFileInfo(source).size());
    }

    const Installation& m_installation;
    /// As the settings name it, which is how the user knows it.
    const QString m_folder;
    const QDir m_backups;
    /// The dated folder has the shape of an installation.
    const Installation m_target;
    BusyWait m_wait;
    /// What this copy has made, in that order.
    std::vector<std::filesystem::path> m_made;
};

/// Removes the files beside `database` whose names are its own followed by `pattern`.
void removeBeside(const QString& database, const QString& pattern)
{
    const QFileInfo file(database);
    for (const QFileInfo& left : QDir(file.path()).entryInfoList({file.fileName() + pattern}, QDir::Files))
        QFile::remove(left.filePath());
}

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
    removeBeside(installation.dataFile(), "-mj*");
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
        // No workstation is starting meanwhile, so each probe left is one whose maker was killed.
        for (const QString& database : {store.installation().dataFile(), store.installation().settingsFile()})
            removeBeside(database, QString(ProbeInfix) + "??????");
    });
    if (!QFileInfo::exists(store.installation().markerFile()))
        std::cout << "Warning! No Procedure File Found!" << std::endl;
}

void backup(const Installation& installation, const QString& folder, QDate day, BusyWait::Handler waiting,
            BusyWait::Over over)
{
    DailyCopy(installation, folder, day, std::move(waiting), std::move(over)).write();
}

} // namespace tarvelo
