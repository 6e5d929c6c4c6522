#include "data/advisory_lock.h"

#include "data/sqlite_errors.h"

#include <array>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <tuple>
#endif

namespace tarvelo {
namespace {

#ifdef Q_OS_UNIX
// Qt can give a file permissions but not an owner, so the lock files are made with the system's calls.

/// The owner, group and permissions that a new lock file or folder takes.
struct stat likenessOf(const QString& data)
{
    struct stat likeness = {};
    if (stat(QFile::encodeName(data).constData(), &likeness) != 0) {
        likeness.st_mode = 0644;
        likeness.st_uid = geteuid();
        likeness.st_gid = getegid();
    }
    return likeness;
}

/// Gives what was just made the owner, group and permissions of the data file, as SQLite gives them to its
/// journals. Only root may give a file away, and anyone may hand it to a group of theirs; what cannot be
/// given is left as it is.
void giveLikeness(int descriptor, const struct stat& likeness, bool folder)
{
    const uid_t self = geteuid();
    if (likeness.st_uid != self || likeness.st_gid != getegid())
        std::ignore = fchown(descriptor, self == 0 ? likeness.st_uid : uid_t(-1), likeness.st_gid);
    mode_t mode = likeness.st_mode & 0777;
    // Whoever may read the data may also enter the folder.
    if (folder)
        mode |= (mode & 0444) >> 2;
    std::ignore = fchmod(descriptor, mode);
}

// Each is made under a passing name and given its name once it has its likeness: a workstation that found
// it in the moment between would take it for one that it may not write.

void makeFolder(const QString& folder, const struct stat& likeness)
{
    QByteArray made = QFile::encodeName(folder + ".XXXXXX");
    if (mkdtemp(made.data()) == nullptr)
        return;
    if (const int descriptor = ::open(made.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        descriptor >= 0) {
        giveLikeness(descriptor, likeness, true);
        close(descriptor);
    }
    // This fails when another workstation has made it meanwhile and put a lock in it.
    if (rename(made.constData(), QFile::encodeName(folder).constData()) != 0)
        rmdir(made.constData());
}

void makeFile(const QString& file, const struct stat& likeness)
{
    QByteArray made = QFile::encodeName(file + ".XXXXXX");
    const int descriptor = mkostemp(made.data(), O_CLOEXEC);
    if (descriptor < 0)
        return;
    giveLikeness(descriptor, likeness, false);
    const QByteArray name = QFile::encodeName(file);
    // Unlike rename, link never replaces a file that another workstation has made meanwhile, and may hold.
    if (link(made.constData(), name.constData()) != 0 && errno != EEXIST) {
        // A file system without hard links, where the file is made in place.
        const int direct =
            ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, likeness.st_mode & 0666);
        if (direct >= 0) {
            giveLikeness(direct, likeness, false);
            close(direct);
        }
    }
    unlink(made.constData());
    close(descriptor);
}
#endif

} // namespace

AdvisoryLock::AdvisoryLock(const Installation& installation, const QString& name)
    : m_data(installation.dataFile()), m_file(QDir(installation.locksFolder()).filePath(name + ".lock"))
{}

AdvisoryLock::~AdvisoryLock() = default;

bool AdvisoryLock::tryLock(Mode mode)
{
    unlock();
    if (!m_holder)
        open();
    const std::array files{lockFile()};
    const bool held = translatingErrors(files, [&] {
        try {
            const int result =
                m_holder->tryExec(mode == Exclusive ? "PRAGMA journal_mode = MEMORY; BEGIN EXCLUSIVE"
                                                    : "BEGIN; SELECT count(*) FROM sqlite_schema");
            if (result == SQLITE_BUSY)
                return false;
            m_holder->check(result);
            return true;
        } catch (...) {
            m_holder.reset();
            throw;
        }
    });
    // A lock taken for reading where it was to be written would keep nobody out.
    if (held
        && sqlite3_txn_state(m_holder->getHandle(), "main")
               != (mode == Exclusive ? SQLITE_TXN_WRITE : SQLITE_TXN_READ)) {
        m_holder.reset();
        refuse();
    }
    return held;
}

void AdvisoryLock::unlock()
{
    // Closing the file lets go of it too.
    if (m_holder && !sqlite3_get_autocommit(m_holder->getHandle())
        && m_holder->tryExec("ROLLBACK") != SQLITE_OK)
        m_holder.reset();
}

void AdvisoryLock::open()
{
#ifdef Q_OS_UNIX
    if (!QFileInfo::exists(m_file)) {
        const struct stat likeness = likenessOf(m_data);
        if (const QString folder = QFileInfo(m_file).path(); !QFileInfo::exists(folder))
            makeFolder(folder, likeness);
        makeFile(m_file, likeness);
    }
    const int flags = SQLite::OPEN_READWRITE;
#else
    // If this fails, opening the file says so.
    QDir().mkpath(QFileInfo(m_file).path());
    const int flags = SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE;
#endif
    const std::array files{lockFile()};
    translatingErrors(files, [&] {
        std::unique_ptr<SQLite::Database> holder;
        try {
            holder = std::make_unique<SQLite::Database>(m_file.toStdString(), flags);
        } catch (const SQLite::Exception& error) {
            // The file could be neither made nor opened.
            if (error.getErrorCode() == SQLITE_CANTOPEN)
                refuse();
            throw;
        }
        // SQLite opens a file that it may not write for reading alone, without a word.
        if (sqlite3_db_readonly(holder->getHandle(), "main") != 0)
            refuse();
        m_holder = std::move(holder);
    });
}

SqliteFile AdvisoryLock::lockFile() const
{
    return {m_file, "los bloqueos"};
}

void AdvisoryLock::refuse() const
{
    throw folderRefusal(lockFile());
}

} // namespace tarvelo
