#include "data/checked_deletion.h"

#include <sqlite3.h>

namespace tarvelo {
namespace {

/// The file system that this one wraps, as it was when this one was made.
sqlite3_vfs* wrapped = nullptr;

int deleteChecked(sqlite3_vfs*, const char* name, int syncFolder)
{
    const int result = wrapped->xDelete(wrapped, name, syncFolder);
    if (result != SQLITE_OK)
        return result;
    // An answer that it cannot tell, as Windows gives for a file that it deletes once another program lets
    // go of it, is taken for gone: the file goes by itself, and a commit said to have failed would be stored.
    int exists = 0;
    if (wrapped->xAccess(wrapped, name, SQLITE_ACCESS_EXISTS, &exists) == SQLITE_OK && exists)
        return SQLITE_IOERR_DELETE;
    return SQLITE_OK;
}

sqlite3_vfs* made()
{
    wrapped = sqlite3_vfs_find(nullptr);
    // Whatever the system's file system keeps for itself comes along, pAppData and all.
    static sqlite3_vfs checked = *wrapped;
    checked.zName = "tarvelo-checked";
    checked.xDelete = deleteChecked;
    sqlite3_vfs_register(&checked, 1);
    return &checked;
}

} // namespace

void checkDeletions()
{
    [[maybe_unused]] static const sqlite3_vfs* const once = made();
}

} // namespace tarvelo
