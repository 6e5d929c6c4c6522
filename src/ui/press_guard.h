#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QWindow>

#include <chrono>
#include <functional>
#include <optional>

namespace tarvelo {

class ScanHolder;

/// Keeps a press that was meant for a message from landing on the screen beneath it, and lets a scan through.
///
/// The guard watches the input as it reaches a window, before any widget or shortcut sees it, and hands every
/// key press to the ScanHolder. A key that reaches a window other than the one in front
/// (Application::frontWindow()), such as the till under a message that shows without the keyboard, goes to
/// the focus of the one in front, or presses its hot key with Alt, and its shortcut on the window beneath is
/// eaten; the mouse, the finger, the wheel and the window manager's close are dropped on every other window
/// of ours while a screen without the keyboard is in front, as Qt does for a modal one. A message that closes
/// by itself may go just as the user reaches for its button: for a moment after that, the presses that would
/// have answered it are dropped, a click or a touch where it stood and an Enter, Space or Esc, with the rest
/// of each (the release, a drag); any other press goes on. After any message closes, what is left of a press
/// under way, such as the release of the Enter that answered it, is dropped as well. The second press of a
/// double click or a double tap whose first press opened a message, or closed one, is dropped too, with its
/// release, and so is the second press of the key that answered one.
class PressGuard : public QObject {
public:
    static constexpr std::chrono::milliseconds Moment{500};
    /// A steady time, in milliseconds from any start: when a press reaches the program, against the time
    /// at which a message closed. The gaps between presses are measured on their own times.
    using Clock = std::function<std::chrono::milliseconds()>;

    explicit PressGuard(QObject* parent);

    /// The system's steady clock, which the guard starts with.
    static Clock steadyClock();

    /// Replaces the clock that measures the moment, and forgets what was measured by the one before.
    void setClock(Clock clock);
    /// A message has come on show.
    void messageShown();
    /// The message in `window` has closed; `byItself` when its time ran out rather than the user answering
    /// it.
    void messageClosed(const QWindow* window, bool byItself);

    /// The holder of a scanner's keys, which judges every key press that the guard lets reach a window.
    ScanHolder* scans() const { return m_scans; }
    /// While held, as while the program waits for another workstation, every press is dropped, a scan's
    /// keys too, and so are the wheel and the window manager's close.
    void setHeld(bool held) { m_held = held; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The press of a kind that went through last, and whether a message came or went in its course: the
    /// next one is then the rest of that gesture if it is the second of a double press.
    struct Presses {
        std::optional<quint64> last;
        QPointer<QWindow> window;
        bool armed = false;

        void note(quint64 time, QWindow* where)
        {
            last = time;
            window = where;
            armed = false;
        }
        /// A message came on show; the last press, wherever it was, may have opened it.
        void noteShown() { armed = last.has_value(); }
        /// A message has closed: the last press closed it if it was on the message.
        void noteClosed(const QWindow* message) { armed = armed || (last && window && window == message); }
        /// Whether a press at `time` is the second of a double press whose first opened or closed a
        /// message.
        bool isSecond(quint64 time);
    };

    bool isQuiet() const;
    /// Whether a click or a touch there is dropped: in the moment, where the message stood.
    bool isQuietAt(QPointF place) const;
    bool filterKey(QObject* watched, QEvent* event);
    bool filterMouse(QObject* watched, QEvent* event);
    bool filterTouch(QObject* watched, QEvent* event);

    Clock m_clock;
    ScanHolder* const m_scans;
    bool m_held = false;
    std::chrono::milliseconds m_quietUntil = std::chrono::milliseconds::min();
    /// What is down now, as the windows saw it go down.
    QSet<int> m_heldKeys;
    Qt::MouseButtons m_heldButtons;
    bool m_touching = false;
    /// What went down unseen, or was down when a message closed: the rest of it is dropped too.
    QSet<int> m_droppedKeys;
    /// The key whose shortcut was held back, and whose press follows.
    std::optional<int> m_overridden;
    Qt::MouseButtons m_droppedButtons;
    bool m_touchDropped = false;

    Presses m_clicks;
    Presses m_taps;
    Presses m_keys;
    /// The key that went through last.
    int m_lastKey = 0;
    /// Where the message that closed by itself stood, on the screen.
    QRect m_quietArea;
};

} // namespace tarvelo
