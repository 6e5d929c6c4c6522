#pragma once

#include <QtGlobal>

#include <functional>

namespace SQLite {
class Database;
}

namespace tarvelo {

/// How a connection to the shop's files waits while another workstation holds them: without limit, in
/// uneven steps, through a handler that keeps the windows painted and may give the wait up. The store's
/// connection waits through one, and so does any other connection that the program opens to the same
/// files, so that every wait is shown, and can be given up, in the same way.
class BusyWait {
public:
    /// Called many times a second during any wait, to keep the windows painted. It must not use the store.
    /// It returns whether to go on waiting: when it gives up, the call that waited throws WaitAbandoned.
    using Handler = std::function<bool()>;
    /// Called once a wait is over, whether what waited went on or gave up. It must not use the store.
    using Over = std::function<void()>;

    explicit BusyWait(Handler handler = {}, Over over = {});
    Q_DISABLE_COPY_MOVE(BusyWait)

    void setHandler(Handler handler, Over over = {});

    /// Makes SQLite wait through this whenever `connection` finds a file held.
    void serve(SQLite::Database& connection);
    /// Runs code that talks to SQLite over a served connection: its failures leave as they came, or as
    /// WaitAbandoned when the wait was given up. Whoever knows the files puts SQLite's in words.
    void talking(const std::function<void()>& work);
    /// Returns once `free` says so, trying again as long as the wait goes on.
    void until(const std::function<bool()>& free);

private:
    static int retry(void* wait, int attempt);
    /// Returns whether to go on waiting.
    bool pause(int attempt);
    /// Tells the handler that a wait is over, if there was one.
    void end();

    Handler m_handler;
    Over m_over;
    bool m_waiting = false;
    bool m_abandoned = false;
};

} // namespace tarvelo
