#pragma once

#include "data/store_error.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace tarvelo {

/// What went wrong, for the user; and whether SQLite's own words, which are English, add anything to it.
struct SqliteExplanation {
    const char* text;
    bool whole;
};

inline SqliteExplanation explainSqliteError(int code)
{
    switch (code & 0xff) {
    case SQLITE_FULL: return {"El disco está lleno", true};
    case SQLITE_PERM:
    case SQLITE_READONLY: return {"No hay permiso para escribir en la carpeta de los datos", true};
    case SQLITE_CANTOPEN: return {"No se pueden abrir los datos de la tienda", true};
    case SQLITE_IOERR: return {"No se puede leer o escribir en el disco de los datos", false};
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return {"La base de datos está dañada. Restaure una copia de seguridad", true};
    default: return {"La base de datos no ha podido completar la operación", false};
    }
}

/// Runs code that talks to SQLite, so that its failures leave this folder as StoreError.
template <class Work>
auto translatingErrors(Work work)
{
    try {
        return work();
    } catch (const SQLite::Exception& error) {
        const auto [text, whole] = explainSqliteError(error.getErrorCode());
        throw StoreError(whole ? QString(text) : QString("%1 (%2)").arg(text, error.what()));
    }
}

} // namespace tarvelo
