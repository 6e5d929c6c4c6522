// Holds a data file of the shop as a writer of SQLite holds it for Windows, so that a Windows program under
// the same Wine server waits for it: the locks of a Linux process do not reach it. Prints "held" once the
// file is held, and lets it go at the next line of its input, or at its end.
//     wine hold_store.exe 'C:\Tienda\Base de Datos\BRISONDO.DBC'
#include <stdio.h>
#include <windows.h>

// Where SQLite takes its locks: the pending byte, the reserved byte, then the range of the readers.
enum { PendingByte = 0x40000000, ReservedByte = PendingByte + 1, SharedFirst = PendingByte + 2, SharedSize = 510 };

static BOOL lockRange(HANDLE file, DWORD offset, DWORD length)
{
    OVERLAPPED where = {0};
    where.Offset = offset;
    return LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, length, 0, &where);
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: hold_store FILE\n");
        return 2;
    }
    HANDLE file = CreateFileA(argv[1], GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, NULL, OPEN_EXISTING, 0, NULL);
    if (file == INVALID_HANDLE_VALUE) {
        fprintf(stderr, "cannot open %s: %lu\n", argv[1], GetLastError());
        return 1;
    }
    if (!lockRange(file, PendingByte, 1) || !lockRange(file, ReservedByte, 1)
        || !lockRange(file, SharedFirst, SharedSize)) {
        fprintf(stderr, "cannot hold %s: %lu\n", argv[1], GetLastError());
        return 1;
    }
    printf("held\n");
    fflush(stdout);
    char line[16];
    fgets(line, sizeof line, stdin);
    CloseHandle(file);
    return 0;
}
