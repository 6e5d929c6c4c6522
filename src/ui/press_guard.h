#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

class QKeyEvent;

namespace tarvelo {

/// Keeps a press that was meant for a message from landing on the screen beneath it, and lets a scan through.
///
/// A message that closes by itself may go just as the user reaches for its button. For a moment after
/// that, a press of a key, a mouse button or a finger is dropped, and the rest of it (the release, a
/// drag) with it. A scan is not such a press: the keys of the moment are held back until they tell a
/// scanner from a person by the rule of scan_keys, and a scan then goes on as if the moment had not been
/// there, while a person's keys are dropped, with the rest of a quick burst of them. A scan that was
/// going into the message as it closed goes on in the window beneath it, with the digits that the message
/// took, once its keys make a whole code; anything else of that burst is dropped whole.
/// Nor does the rest of a gesture that opened or closed a message land where it was not meant to. When a
/// message comes on show in the course of a scan, the scan's Enter is dropped, however late the program
/// gets to it: it never answers the message. After any message closes, what is left of a press under way,
/// such as the release of the Enter that answered it, is dropped as well. The second press of a double
/// click or a double tap whose first press opened a message, or closed one, is dropped too, with its
/// release. The guard watches the input as it reaches a window, before any widget or shortcut sees it.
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

    /// Whether a key that the program sends is one that the guard held back and now lets go: it came from
    /// the keyboard.
    static bool isFromKeyboard(const QEvent* event);
    /// While held, as while the program waits for another workstation, every press is dropped, a scan's
    /// keys too, and so are the wheel and the window manager's close.
    void setHeld(bool held) { m_held = held; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Verdict { Pass, Hold, Drop };
    struct HeldKey {
        QPointer<QWindow> window;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        quint64 time;
    };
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
    bool filterKey(QObject* watched, QEvent* event);
    Verdict judgeKey(QWindow* window, const QKeyEvent* key, bool quiet);
    bool continuesRun(const QKeyEvent* key, bool close) const;
    /// Ends the run of keys held back: lets it go if it is a scan that a pause has ended, else drops it.
    void endRun(bool paused);
    /// Sends the keys again, as the keyboard sent them, to the windows that they went to. `keys` are no
    /// longer held: what they set off may hold new ones.
    void letGo(const std::vector<HeldKey>& keys);
    bool filterMouse(QObject* watched, QEvent* event);
    bool filterTouch(QObject* watched, QEvent* event);

    Clock m_clock;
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

    /// The time of the last key pressed, on the keys' own times, and whether it was a digit.
    std::optional<quint64> m_lastKey;
    bool m_lastWasDigit = false;
    /// The keys since a message came on show continue the digits of a scan under way: its Enter is the
    /// rest of the scan, not an answer.
    bool m_scanUnderWay = false;
    /// The digits that went through last, each close to the one before, to one window, from the first
    /// after a pause; and those of them that a message which closed by itself was taking when it went.
    std::vector<HeldKey> m_burst;
    std::vector<HeldKey> m_carried;
    /// The keys held back since a digit in the moment: they may be a scan.
    std::vector<HeldKey> m_run;
    QString m_runDigits;
    /// The keys that follow the last one closely belong to a burst that is being dropped.
    bool m_dropping = false;
    QTimer m_pause;
    /// The key being let go.
    const QEvent* m_letting = nullptr;

    Presses m_clicks;
    Presses m_taps;
};

} // namespace tarvelo
