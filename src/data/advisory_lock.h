#pragma once

#include "data/installation.h"

#include <memory>

namespace SQLite {
class Database;
}

namespace tarvelo {

struct SqliteFile;

/// A named lock among the workstations of an installation. It stops nobody from writing, and it dies
/// with its process. Each lock is an empty SQLite file, whose locking works wherever the store's does.
///
/// A lock is held only through its file opened for writing: SQLite opens a file that it may not write
/// read-only, and its locks then keep nobody out. Such a file is refused with a StoreError, never taken as
/// free. The files, and their folder, are made with the owner and permissions of the data file, so that
/// whoever may write the data may take the locks too.
class AdvisoryLock {
public:
    enum Mode { Shared, Exclusive };

    /// The name becomes a file name, so it never comes from outside the program.
    AdvisoryLock(const Installation& installation, const QString& name);
    ~AdvisoryLock();

    /// Lets go of what is held, then tries once. Throws StoreError when the file cannot be written.
    [[nodiscard]] bool tryLock(Mode mode);
    void unlock();

private:
    /// Opens the file for writing, making it if it is missing.
    void open();
    [[noreturn]] void refuse() const;
    SqliteFile lockFile() const;

    QString m_data;
    QString m_file;
    /// Kept open once opened, so that a lock is changed without opening the file again.
    std::unique_ptr<SQLite::Database> m_holder;
};

} // namespace tarvelo
