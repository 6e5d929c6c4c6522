#pragma once

#include "data/advisory_lock.h"
#include "data/installation.h"
#include "data/row.h"
#include "data/store_error.h"

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>

namespace tarvelo {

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

    /// Opens existing data. Data that is missing, damaged or of another version is refused untouched.
    explicit Store(const Installation& installation);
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
    /// without running it, when one is.
    bool whileAlone(const std::function<void()>& work);

    /// Returns once the lock is held.
    void waitFor(AdvisoryLock& lock, AdvisoryLock::Mode mode);
    /// Called many times a second during any wait, to keep the windows painted. It must not use the store.
    void setWaitHandler(std::function<void()> handler) { m_waitHandler = std::move(handler); }

private:
    friend class Transaction;
    friend void createData(const Installation&, const QString&, QDate);

    enum class Access { Existing, Create };
    Store(const Installation& installation, Access access);

    void checkData();
    void script(const QString& sql);
    void pause(int attempt);

    Installation m_installation;
    AdvisoryLock m_presence;
    std::function<void()> m_waitHandler;
    std::unique_ptr<SQLite::Database> m_database;
    std::unordered_map<QString, std::unique_ptr<SQLite::Statement>> m_statements;
    int m_transactionDepth = 0;
};

/// One business act: all of it is stored at commit(), or none of it. It holds the write lock from the
/// start, so what is read inside it stays true. One made inside another joins the outer one.
class Transaction {
public:
    explicit Transaction(Store& store);
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

    void commit();

private:
    Store& m_store;
    const bool m_nested;
    bool m_committed = false;
};

} // namespace tarvelo
