/*
 * Waits for files that another workstation holds, either as SQLite's busy handler or in a loop of
 * its own. Both ways go through pause(), which sleeps, notes that a wait took place and asks the
 * handler whether to go on. Calls over a served connection belong inside talking(), which reports
 * the end of the wait and tells a wait given up from other errors.
 */
#include "data/busy_wait.h"

#include "data/store_error.h"

#include <QRandomGenerator>
#include <QScopeGuard>
#include <QThread>
#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace tarvelo {

BusyWait::BusyWait(Handler handler, Over over) : m_handler(std::move(handler)), m_over(std::move(over)) {}

void BusyWait::setHandler(Handler handler, Over over)
{
    m_handler = std::move(handler);
    m_over = std::move(over);
}

void BusyWait::serve(SQLite::Database& connection)
{
    // SQLite keeps this bare pointer, so the object must outlive its use by the connection.
    connection.check(sqlite3_busy_handler(connection.getHandle(), retry, this));
}

void BusyWait::talking(const std::function<void()>& work)
{
    const auto over = qScopeGuard([this] { end(); });
    try {
        work();
    } catch (const SQLite::Exception&) {
        // SQLite answers a wait given up as a busy store.
        if (std::exchange(m_abandoned, false))
            throw WaitAbandoned();
        throw;
    }
}

void BusyWait::until(const std::function<bool()>& free)
{
    const auto over = qScopeGuard([this] { end(); });
    for (int attempt = 0; !free(); ++attempt) {
        if (!pause(attempt)) {
            // No SQLite error follows here, so the flag is cleared at once, or a later failure in
            // talking() would pass for a wait given up.
            m_abandoned = false;
            throw WaitAbandoned();
        }
    }
}

// Nonzero makes SQLite try again; 0 makes it answer SQLITE_BUSY.
int BusyWait::retry(void* wait, int attempt)
{
    return int(static_cast<BusyWait*>(wait)->pause(attempt));
}

// The first pause lasts 1 ms; from attempt 20 on, each lasts 1 to 21 ms. Without a handler the
// wait never gives up.
bool BusyWait::pause(int attempt)
{
    // Uneven steps keep waiting workstations from retrying in unison.
    QThread::msleep(1 + QRandomGenerator::global()->bounded(qMin(attempt, 20) + 1));
    m_waiting = true;
    m_abandoned = m_handler && !m_handler();
    return !m_abandoned;
}

void BusyWait::end()
{
    if (std::exchange(m_waiting, false) && m_over)
        m_over();
}

} // namespace tarvelo
