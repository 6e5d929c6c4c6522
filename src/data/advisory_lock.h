#pragma once

#include "data/installation.h"

#include <memory>

namespace SQLite {
class Database;
}

namespace tarvelo {

/// A named lock among the workstations of an installation. It stops nobody from writing, and it dies
/// with its process. Each lock is an empty SQLite file, whose locking works wherever the store's does.
class AdvisoryLock {
public:
    enum Mode { Shared, Exclusive };

    /// The name becomes a file name, so it never comes from outside the program.
    AdvisoryLock(const Installation& installation, const QString& name);
    ~AdvisoryLock();

    /// Lets go of what is held, then tries once.
    [[nodiscard]] bool tryLock(Mode mode);
    void unlock();

private:
    QString m_file;
    std::unique_ptr<SQLite::Database> m_holder;
};

} // namespace tarvelo
