#include "data/snapshot.h"

#include "data/sqlite_errors.h"

#include <QFile>
#include <SQLiteCpp/Backup.h>

namespace tarvelo {

void writeSnapshot(const QString& database, const QString& copy)
{
    constexpr int LongestWaitMs = 60'000;
    QFile::remove(copy);
    translatingErrors([&] {
        SQLite::Database source(database.toStdString(), SQLite::OPEN_READWRITE, LongestWaitMs);
        SQLite::Database target(copy.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        target.exec("PRAGMA journal_mode = OFF; PRAGMA synchronous = FULL");
        // All pages in one step, so under one read lock.
        if (const int result = SQLite::Backup(target, source).executeStep(); result != SQLITE_DONE)
            throw SQLite::Exception(sqlite3_errstr(result), result);
    });
    translatingErrors([&] {
        // A new connection reads the file, not the pages that the old one remembers.
        const std::string verdict =
            SQLite::Database(copy.toStdString()).execAndGet("PRAGMA quick_check(1)").getString();
        if (verdict != "ok")
            throw SQLite::Exception(verdict, SQLITE_CORRUPT);
    });
}

} // namespace tarvelo
