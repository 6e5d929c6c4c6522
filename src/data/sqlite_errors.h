#pragma once

#include "data/store_error.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace tarvelo {

inline const char* explainSqliteError(int code)
{
    switch (code) {
    case SQLITE_FULL: return "El disco está lleno";
    case SQLITE_PERM:
    case SQLITE_READONLY: return "No hay permiso para escribir en la carpeta de los datos";
    case SQLITE_CANTOPEN: return "No se pueden abrir los datos de la tienda";
    case SQLITE_IOERR: return "No se puede leer o escribir en el disco de los datos";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return "La base de datos está dañada. Restaure una copia de seguridad";
    default: return "La base de datos no ha podido completar la operación";
    }
}

/// Runs code that talks to SQLite, so that its failures leave this folder as StoreError.
template <class Work>
auto translatingErrors(Work work)
{
    try {
        return work();
    } catch (const SQLite::Exception& error) {
        throw StoreError(QString("%1 (%2)").arg(explainSqliteError(error.getErrorCode()), error.what()));
    }
}

} // namespace tarvelo
