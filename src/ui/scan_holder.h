#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

class QKeyEvent;
class QWidget;
class QWindow;

namespace tarvelo {

class CommandBox;

/// The one holder of a scanner's keys. Every key press passes it as it reaches a window, before any widget
/// or shortcut sees it. Alone it decides, on the keys' own times (see scan_keys), whether a run of digits is
/// a whole code and where it goes.
///
/// A run is a digit after a pause and the digits that follow it, each within ScanKeyGap of the one before.
/// Its state is one of these:
/// - No run. A key is judged afresh. A digit whose window catches scans (CommandBox::catcherFor(): the
///   window in front, or one beneath that opened it) is held; any other key goes on, but for the Enter
///   that a finished code still owns and, in the moment after a message closed by itself, the Enter,
///   Space or Esc that was meant for the message.
/// - Holding. The digits of the run are held while they may be a scan: so the first of them is held in
///   doubt until the next key or the pause tells, which no person notices, and a scan's digits never
///   complete what was typed before it. A digit close after the last joins the run, up to the longest code.
///   An Enter close after the digits of a whole code makes it a scan; so does the pause after them, from a
///   scanner that sends no Enter. A scan is read by the catcher of the window in front, wherever its keys
///   went; any other run goes on, as typed, to the focus of the window in front, and the key that ended it
///   is judged afresh. While a message or the sale's last choice stands in front, a run that is no code yet
///   waits longer for the rest, which the window system may hand over late; one that ends so is shown
///   refused there, for its digits would do nothing.
/// - What a finished code still owns: the Enter that follows it, which answers nothing that the code
///   raised. A scan ended by its pause owns an Enter within ScanKeyGap of its last digit; so does a digit,
///   of a scan or not, that raised a message; and a code typed by hand into a command box an Enter within
///   TypedEnterGap, with no key between.
///
/// A pause ends a run only on a timer that came on time, on the holder's clock: one that came late tells
/// that the till was busy, and the keys that the window system has sent meanwhile wait behind it, so it is
/// started again, briefly, for them to be judged first. While the program waits for the store every key is
/// dropped, and the first of a burst sounds.
class ScanHolder : public QObject {
public:
    enum class Verdict { Pass, Hold, Drop };
    /// The steady time of the program, in milliseconds from any start.
    using Clock = std::function<std::chrono::milliseconds()>;

    ScanHolder(QObject* parent, Clock clock);

    /// Whether the key goes on to `window`, the window that it is meant for, is held back or is dropped.
    /// `quiet` in the moment after a message closed by itself; `putAway` when the window system sent it to
    /// a message that took the keyboard and has closed since: only a scan's keys are handed on from there.
    Verdict judge(QWindow* window, const QKeyEvent* key, bool quiet, bool putAway);
    /// Sends the key, as the keyboard sent it, to what takes keys in `window`: the window in front, which
    /// the window system's focus never reached.
    void deliver(QWidget* window, const QKeyEvent* key);
    /// A message has come on show. One that a digit raised, as a box that reads what is typed does, never
    /// takes the Enter that follows it as closely as a scan's.
    void messageShown();
    /// A click or a touch ends the run, before it moves the focus.
    void interrupt();
    /// While the program waits for the store, no key acts: the run is dropped, with the rest of its burst.
    void abandon();
    /// Forgets every run and burst, as at the start.
    void reset();
    /// Whether the key may belong to keys held back, so that no shortcut may take it from them.
    bool mayContinue(const QKeyEvent* key) const;
    /// From now on a code typed by hand into `box` owns the Enter that follows it.
    void watch(CommandBox* box);
    /// Whether the event is a key that the holder sends on, as the keyboard sent it.
    bool isLetting(const QEvent* event) const { return event == m_letting; }

private:
    struct Key {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        quint64 time;
    };
    /// An Enter at most `within` after `after` belongs to a finished code.
    struct OwnedEnter {
        quint64 after;
        std::chrono::milliseconds within;
    };

    /// No run: a key judged afresh.
    Verdict judgeFresh(QWindow* window, const QKeyEvent* key, bool quiet, bool putAway, bool close);
    /// Holding: whether the key continues the run, and what becomes of it.
    std::optional<Verdict> continueRun(const QKeyEvent* key, bool close);
    void startPause(std::chrono::milliseconds interval);
    /// The pause after the last key of the run.
    void paused();
    /// The run is a scan: the catcher in front reads it.
    void readScan();
    /// The run is no scan: it goes on as typed.
    void release();
    void codeTyped();
    /// Sends keys on as typed, each to the window in front when it goes.
    void sendOn(const std::vector<Key>& keys);
    /// Sends a key again as the keyboard sent it, to whatever takes keys in `window`.
    void send(QWidget* window, const Key& key);

    const Clock m_clock;
    /// The digits held; empty for no run.
    std::vector<Key> m_run;
    /// The run began with a key sent to a message that has closed since.
    bool m_runPutAway = false;
    std::optional<OwnedEnter> m_ownedEnter;
    /// The time of the last key pressed, and whether it was a digit.
    std::optional<quint64> m_last;
    bool m_lastWasDigit = false;
    /// The time of the key being sent on, while it is.
    std::optional<quint64> m_sending;
    /// The keys that follow the last one closely belong to a burst that is being dropped.
    bool m_dropping = false;
    QTimer m_pause;
    /// When the last digit joined the run, on the holder's clock.
    std::chrono::milliseconds m_heldAt{};
    /// When the pause is due, on the holder's clock.
    std::chrono::milliseconds m_pauseDue{};
    const QEvent* m_letting = nullptr;
};

} // namespace tarvelo
