#pragma once

#include "data/advisory_lock.h"
#include "data/busy_wait.h"
#include "data/installation.h"
#include "data/row.h"
#include "data/store_error.h"

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>

namespace tarvelo {

/// The files that a Transaction changes, and so locks: the tables of BRISONDO.DBC, the settings of
/// LIBRES.DB, or both, the tables first. An act that changes only the settings must not read the tables
/// either: it could then wait for a sale that has read the settings, while the sale waits for it.
enum class Writes { Tables, Settings, Both };

/// One workstation's connection to the shop's two databases. Every failure is a StoreError.
///
/// Results are always read whole, because an unfinished statement would stop every other till. While
/// another workstation holds the data, calls wait for it without limit.
///
/// Queries can use `starts_with(text, prefix)` and `ORDER BY name COLLATE SPANISH`.
class Store {
public:
    /// Stored as user_version of both databases.
    static constexpr int SchemaVersion = 1;

    using WaitHandler = BusyWait::Handler;
    using WaitOver = BusyWait::Over;

    /// Opens existing data. Data that is missing, empty, damaged, of another version or without its own
    /// tables and columns, such as the other file copied over it, is refused untouched, naming its file;
    /// so is a file that this workstation may not write, or beside which it may not make its journal.
    /// While another workstation holds the data, or packs it, this waits as every call does.
    explicit Store(const Installation& installation, WaitHandler waitHandler = {}, WaitOver waitOver = {});
    ~Store();

    const Installation& installation() const { return m_installation; }

    /// Runs a statement that writes, and returns the number of rows that it changed.
    int execute(const QString& sql, const Values& values = {});
    /// Returns the key of the new row.
    int insert(const QString& table, const Fields& fields);
    /// Writes the given columns, and no others, of the rows that meet `where`; returns their number.
    int update(const QString& table, const Fields& fields, const QString& where = {},
               const Values& values = {});

    /// Calls `visit` for each row. It must not show anything or wait for the user.
    void forEach(const QString& sql, const Values& values, const std::function<void(const Row&)>& visit);

    template <class Read>
    auto rows(const QString& sql, const Values& values, Read read)
    {
        std::vector<std::invoke_result_t<Read, const Row&>> result;
        forEach(sql, values, [&](const Row& row) { result.push_back(read(row)); });
        return result;
    }

    /// The first row, if there is one.
    template <class Read>
    auto row(const QString& sql, const Values& values, Read read)
    {
        std::optional<std::invoke_result_t<Read, const Row&>> result;
        forEach(sql, values, [&](const Row& row) {
            if (!result)
                result = read(row);
        });
        return result;
    }

    /// The first column of the first row; 0 or empty without one.
    qint64 number(const QString& sql, const Values& values = {});
    QString text(const QString& sql, const Values& values = {});
    /// The first column of every row.
    QStringList texts(const QString& sql, const Values& values = {});

    bool inTransaction() const { return m_transactionDepth > 0; }

    /// Runs `work` while no other workstation is connected and none can connect. Returns false,
    /// without running it, when one is. Throws LeftTheShop when the user gives up waiting to be counted
    /// among the connected ones again afterwards.
    bool whileAlone(const std::function<void()>& work);

    /// Returns once the lock is held.
    void waitFor(AdvisoryLock& lock, AdvisoryLock::Mode mode);
    void setWaitHandler(WaitHandler handler, WaitOver over = {})
    {
        m_wait.setHandler(std::move(handler), std::move(over));
    }

private:
    friend class Transaction;
    friend void createData(const Installation&, const QString&, QDate);

    enum class Access { Existing, Create };
    Store(const Installation& installation, Access access, WaitHandler waitHandler = {},
          WaitOver waitOver = {});

    /// Refuses data that is empty, of another version, without its own tables and columns or plainly
    /// damaged.
    void checkDatabase(const QString& database);
    /// Throws, naming it, when a file or its folder cannot be written; returns when both can.
    void refuseWhatCannotBeWritten() const;
    void script(const QString& sql);
    /// Takes the shared presence back after holding it alone; giving that wait up throws LeftTheShop.
    void rejoin();
    /// Runs code that talks to SQLite: its failures leave as StoreError, or WaitAbandoned; a write refused
    /// names the file or the folder that refused it, and a fault of the disk the file.
    template <class Work>
    void talking(Work work);

    Installation m_installation;
    AdvisoryLock m_presence;
    BusyWait m_wait;
    std::unique_ptr<SQLite::Database> m_database;
    std::unordered_map<QString, std::unique_ptr<SQLite::Statement>> m_statements;
    int m_transactionDepth = 0;
    /// Those of the outermost transaction.
    Writes m_writes = Writes::Tables;
};

/// One business act: all of it is stored at commit(), or none of it. It holds the write lock of the
/// files that it changes from the start, so what is read inside it stays true, and locks no other:
/// a sale leaves the settings free for the other workstations and commits without a super-journal.
/// One made inside another joins the outer one, which must change those files too.
class Transaction {
public:
    explicit Transaction(Store& store, Writes writes = Writes::Tables);
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

    void commit();

private:
    void begin(Writes writes);

    Store& m_store;
    const bool m_nested;
    bool m_committed = false;
};

} // namespace tarvelo
