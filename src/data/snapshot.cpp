#include "data/snapshot.h"

#include "data/sqlite_errors.h"

#include <QFile>
#include <SQLiteCpp/Backup.h>

#include <memory>

namespace tarvelo {
namespace {

/// A connection to `database` in a transaction that has read it, and so holds its read lock.
std::unique_ptr<SQLite::Database> reading(const QString& database, BusyWait& wait)
{
    auto source = std::make_unique<SQLite::Database>(database.toStdString(), SQLite::OPEN_READWRITE);
    wait.serve(*source);
    source->exec("BEGIN");
    source->execAndGet("SELECT count(*) FROM sqlite_schema");
    return source;
}

} // namespace

void waitForReading(const QString& database, BusyWait& wait)
{
    wait.talking([&] { reading(database, wait); });
}

void writeSnapshot(const QString& database, const QString& copy, BusyWait& wait)
{
    QFile::remove(copy);
    wait.talking([&] {
        // The read lock first, and under it all pages in one step.
        const std::unique_ptr<SQLite::Database> source = reading(database, wait);
        SQLite::Database target(copy.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        target.exec("PRAGMA journal_mode = OFF; PRAGMA synchronous = FULL");
        if (const int result = SQLite::Backup(target, *source).executeStep(); result != SQLITE_DONE)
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
