#pragma once

#include "ui/button.h"
#include "ui/messages.h"

#include <QElapsedTimer>
#include <QPointer>

class QEventLoop;
class QTimer;

namespace tarvelo {

class WaitNotice;

/// The name of a wait's own timers, the only ones that run while it waits.
inline constexpr const char* WaitTimerName = "storeWait";

/// What the program does while another workstation holds the data or a lock that this one needs: the
/// store's wait handler. It keeps the windows painted, and drops what is pressed meanwhile, through the
/// PressGuard; timers keep still, for what they set off could use the store. After a moment it says so in
/// a message, whose button gives up what waited and which closes by itself once the wait is over.
class StoreWait : public QObject {
public:
    /// A wait shorter than this, such as for another till's sale, shows nothing.
    static constexpr Timeout Moment = 200ms;

    struct Notice {
        QString text;
        /// The way out.
        Face button;
    };
    /// At the start, when giving up the wait ends the program.
    static const Notice Starting;
    /// Once the program runs, when giving up the wait gives up the act that waited, and only that.
    static const Notice Acting;

    explicit StoreWait(const Notice& notice);
    ~StoreWait() override;
    Q_DISABLE_COPY_MOVE(StoreWait)

    void setNotice(const Notice& notice) { m_notice = notice; }

    /// Called by the store many times a second while it waits; returns whether to go on waiting.
    bool waiting();
    /// Called by the store once the wait is over.
    void over();

private:
    void begin();
    void say();
    /// Lets the windows paint, and the message take its presses, until it is time to try again.
    void turn(QWidget* host);

    Notice m_notice;
    bool m_underway = false;
    bool m_givenUp = false;
    /// Where the act that waits began; null when no window is open yet.
    QPointer<QWidget> m_window;
    QElapsedTimer m_started;
    QPointer<QTimer> m_moment;
    QPointer<WaitNotice> m_box;
    QEventLoop* m_turn = nullptr;
};

} // namespace tarvelo
