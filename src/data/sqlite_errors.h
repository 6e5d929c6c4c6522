#pragma once

#include "data/store_error.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <span>

namespace tarvelo {

/// Beside a file that SQLite writes, a check makes and removes at once a file named after it with this and
/// six letters, to learn whether it may make the journal there. A workstation killed in between leaves it.
inline constexpr char ProbeInfix[] = "-prueba-";

/// A file that SQLite writes, making its journals beside it, and what the user knows it for: "los datos",
/// "los bloqueos".
struct SqliteFile {
    QString path;
    QString holds;
};

/// Whether SQLite could report a write refused with this code.
bool mayBeARefusedWrite(int code);

/// That this workstation may not write `file`, naming it.
StoreError fileRefusal(const SqliteFile& file);
/// That this workstation may not make files in the folder of `file`, naming the folder.
StoreError folderRefusal(const SqliteFile& file);

/// Throws folderRefusal() for the first of `files` beside which this workstation may not make a file, as
/// SQLite must for a journal; returns when it may beside all. Only making one tells for sure, wherever the
/// folder is shared from and whatever rights its system keeps.
void refuseFoldersThatCannotBeWritten(std::span<const SqliteFile> files);

/// A failure of SQLite's on `files`, one at least, the one most likely at fault first, in the user's words.
/// SQLite calls a write refused in a folder a fault of the disk when it comes in the middle of a commit, as
/// when the journal cannot be deleted, and names nothing either way: a write refused names the folder that
/// refused it, and a fault of the disk names the first file.
StoreError explainSqliteFailure(const SQLite::Exception& error, std::span<const SqliteFile> files);

/// Runs code that talks to SQLite about `files`, so that its failures leave this folder as StoreError.
template <class Work>
auto translatingErrors(std::span<const SqliteFile> files, Work work)
{
    try {
        return work();
    } catch (const SQLite::Exception& error) {
        throw explainSqliteFailure(error, files);
    }
}

} // namespace tarvelo
