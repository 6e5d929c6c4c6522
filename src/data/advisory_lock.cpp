#include "data/advisory_lock.h"

#include "data/sqlite_errors.h"

namespace tarvelo {

AdvisoryLock::AdvisoryLock(const Installation& installation, const QString& name)
    : m_file(QDir(installation.locksFolder()).filePath(name + ".lock"))
{}

AdvisoryLock::~AdvisoryLock() = default;

bool AdvisoryLock::tryLock(Mode mode)
{
    unlock();
    // If this fails, opening the file says so.
    QDir().mkpath(QFileInfo(m_file).path());
    return translatingErrors([&] {
        auto holder = std::make_unique<SQLite::Database>(m_file.toStdString(),
                                                         SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        const int result = holder->tryExec(mode == Exclusive ? "PRAGMA journal_mode = MEMORY; BEGIN EXCLUSIVE"
                                                             : "BEGIN; SELECT count(*) FROM sqlite_schema");
        if (result == SQLITE_BUSY)
            return false;
        holder->check(result);
        m_holder = std::move(holder);
        return true;
    });
}

void AdvisoryLock::unlock()
{
    m_holder.reset();
}

} // namespace tarvelo
