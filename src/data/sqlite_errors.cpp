/*
 * Turns SQLite errors into StoreErrors that tell the user in Spanish what went wrong. For an error
 * that may be a refused write, explainSqliteFailure first tries the folders of the files
 * concerned. Only if they can all be written does it go on to the message for a failing disk or to
 * the text that explain picks by code.
 */
#include "data/sqlite_errors.h"

#include <QDir>
#include <QTemporaryFile>

namespace tarvelo {
namespace {

/// What went wrong, for the user; and whether SQLite's own words, which are English, add anything to it.
struct Explanation {
    const char* text;
    bool whole;
};

Explanation explain(int code)
{
    // The low byte is the primary code, and extended codes add their detail above it.
    // SQLITE_IOERR_DELETE is 2570, and 2570 & 0xff is 10, which is SQLITE_IOERR.
    switch (code & 0xff) {
    case SQLITE_FULL: return {"El disco está lleno", true};
    case SQLITE_PERM:
    case SQLITE_READONLY: return {"No hay permiso para escribir en la carpeta de los datos", true};
    case SQLITE_CANTOPEN: return {"No se pueden abrir los datos de la tienda", true};
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return {"La base de datos está dañada. Restaure una copia de seguridad", true};
    default: return {"La base de datos no ha podido completar la operación", false};
    }
}

} // namespace

bool mayBeARefusedWrite(int code)
{
    switch (code & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR: return true;
    default: return false;
    }
}

StoreError fileRefusal(const SqliteFile& file)
{
    return StoreError(
        QString("No hay permiso para escribir en el archivo de %1 (%2). Pida a quien administra "
                "los equipos de la tienda que dé a este usuario permiso para escribir en él y "
                "en su carpeta.")
            .arg(file.holds, QDir::toNativeSeparators(file.path)));
}

StoreError folderRefusal(const SqliteFile& file)
{
    return StoreError(
        QString("No hay permiso para escribir en la carpeta de %1 (%2). Pida a quien administra "
                "los equipos de la tienda que dé a este usuario permiso para escribir en ella y "
                "en sus archivos.")
            .arg(file.holds, QDir::toNativeSeparators(QFileInfo(file.path).path())));
}

void refuseFoldersThatCannotBeWritten(std::span<const SqliteFile> files)
{
    for (const SqliteFile& file : files) {
        // Creating a file is the test itself. The file is removed when probe is destroyed at the
        // end of each turn, and the X's become a unique name, so that workstations probing at the
        // same time do not collide.
        QTemporaryFile probe(file.path + ProbeInfix + "XXXXXX");
        if (!probe.open())
            throw folderRefusal(file);
    }
}

StoreError explainSqliteFailure(const SQLite::Exception& error, std::span<const SqliteFile> files)
{
    const int code = error.getErrorCode();
    // This throws the folder's refusal rather than returning it, so callers must expect both ways
    // out.
    if (mayBeARefusedWrite(code))
        refuseFoldersThatCannotBeWritten(files);
    if ((code & 0xff) == SQLITE_IOERR) {
        // The message names only the first file, so there must be one, and the order in which
        // callers list them matters.
        Q_ASSERT(!files.empty());
        return StoreError(
            QString("No se puede leer o escribir en el disco de %1 (%2). Puede que el disco falle, "
                    "o que se haya perdido la conexión con el equipo que comparte su carpeta.")
                .arg(files.front().holds, QDir::toNativeSeparators(files.front().path)));
    }
    const auto [text, whole] = explain(code);
    return StoreError(whole ? QString(text) : QString("%1 (%2)").arg(text, error.what()));
}

} // namespace tarvelo
