#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <chrono>
#include <optional>
#include <vector>

class QKeyEvent;
class QLineEdit;
class QWidget;
class QWindow;

namespace tarvelo {

/// How a scanner is told from a person: by the time from key to key on the keys' own times, as the keyboard
/// stamped them, never on when the program got round to them, for a busy till may take a whole scan at once.
namespace scan_keys {

inline constexpr int LongestCode = 13;
inline constexpr int ShortestCode = 8;

/// The longest time from one key of a scan to the next. A keyboard wedge scanner sends the keys of a code
/// some 7 to 8 ms apart, now and then 16 ms; one on a slow USB port, polled every 10 ms with a press and a
/// release report for each key, some 20 ms. A person's keys come 100 ms and more apart, and though two of
/// them may now and then come closer, nobody types the eight or thirteen digits of a code and Enter with
/// every key this close to the one before. The margin over 20 ms is for a busy till.
inline constexpr std::chrono::milliseconds ScanKeyGap{40};
/// The longest time from the last digit of a code typed by hand to the Enter that ends it. Whoever answers
/// what the code raised reads it first, which takes longer.
inline constexpr std::chrono::milliseconds TypedEnterGap{1000};

/// The timer that ends a scan from a scanner that sends no Enter, by this object name.
inline constexpr const char* PauseName = "scanPause";

bool isDigitKey(const QKeyEvent* key);
/// Return or Enter, with no modifier but the keypad's.
bool isEnterKey(const QKeyEvent* key);
/// Eight or thirteen digits that read as a label.
bool isWholeCode(const QString& digits);
/// Whether a key at `time` comes close enough after one at `last` to be the next key of a scan.
bool follows(quint64 time, quint64 last);

} // namespace scan_keys

class CommandBox;

/// The one holder of a scanner's keys. Every key press passes it as it reaches a window, before any widget
/// or shortcut sees it, wherever it goes: a message on show, a message that has just closed, the moment
/// after that, a box of a form, a command box. Alone it decides, on the keys' own times, when a run of
/// digits is a whole code and where it goes.
///
/// A run is a digit after a pause and the digits that follow it, each within ScanKeyGap of the one
/// before. Its first digit goes on at once, unless it comes in the moment after a message closed by
/// itself; the rest are held while the run may still be a scan, where a command box catches scans or in
/// that moment. A run that ends with the eighth or thirteenth digit of a label and an Enter as close, or a
/// pause from a scanner that sends no Enter, is a scan: on a screen whose command box catches scans the
/// boxes that took some of it get back what they held, the command box is emptied and reads the code
/// (see CommandBox::catchScans()); elsewhere its keys go on, as the keyboard sent them, to whatever has the
/// focus now, those that went to a window that has since closed again. Any other run is a person's: what
/// was held goes on, unless it began in the moment after a message closed by itself or crossed such a
/// close, when it is dropped with the rest of its quick burst. Before a pause ends a run, the keys that the
/// window system has already sent are taken in: a till that was busy gets to them late, and they are the
/// run's; and a run that crossed such a close is never ended by a pause alone, but by the time of the key
/// that follows it, which may come late.
/// The Enter that ends a code belongs to the code and answers nothing that it raised: a scan's, and the
/// Enter that follows a code typed by hand within TypedEnterGap, with no key between.
class ScanHolder : public QObject {
public:
    enum class Verdict { Pass, Hold, Drop };

    explicit ScanHolder(QObject* parent);

    /// Whether the key goes on to `window`, is held back or is dropped; `quiet` in the moment after a
    /// message closed by itself.
    Verdict judge(QWindow* window, const QKeyEvent* key, bool quiet);
    /// Sends the key, as the keyboard sent it, to what takes keys in `window`: the window in front, which
    /// the window system's focus never reached.
    void deliver(QWidget* window, const QKeyEvent* key);
    /// A message has come on show. One that a digit raised, as a box that reads what is typed does, never
    /// takes the Enter that follows it as closely as a scan's.
    void messageShown();
    /// A message closed by itself: what the run held is the window beneath's, whole or not at all.
    void messageClosedByItself();
    /// A click or a touch ends the run, before it moves the focus.
    void interrupt();
    /// While the program waits for the store, no key acts: the run is dropped, with the rest of its burst.
    void abandon();
    /// Forgets every run and burst, as at the start.
    void reset();
    /// Whether the key may belong to keys held back, so that no shortcut may take it from them.
    bool mayContinue(const QKeyEvent* key) const;
    /// A command box read a code typed by hand, at the key being judged.
    void codeTyped();
    /// Whether the event is a key that the holder sends on, as the keyboard sent it.
    bool isLetting(const QEvent* event) const { return event == m_letting; }

private:
    struct Key {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        quint64 time;
        /// Where it went, or was going when it was held.
        QPointer<QWindow> window;
        bool held;
    };
    struct Before {
        QPointer<QLineEdit> box;
        QString text;
        int cursor;
    };

    Verdict judgeKey(QWindow* window, const QKeyEvent* key, bool quiet);
    Verdict judgeFresh(QWindow* window, const QKeyEvent* key, bool quiet, bool close);
    void add(QWindow* window, const QKeyEvent* key, bool held);
    /// Whether the keys of a run into that window are held back until it is told.
    static bool holdsFor(QWindow* window);
    static QString digitsOf(const std::vector<Key>& keys);
    /// The pause after the last key: first the keys that are already on their way.
    void paused();
    /// The run is a scan.
    void endScan();
    /// The run is no scan: what it held goes on, or is dropped with its burst.
    void endRun(bool dropping);
    void note(QWidget* receiver);
    void undo();
    /// Sends a key again as the keyboard sent it, to whatever takes keys in `window`.
    void send(QWidget* window, const Key& key);

    std::vector<Key> m_run;
    /// The run began in the moment after a message closed by itself, or crossed such a close.
    bool m_quietRun = false;
    std::vector<Before> m_before;
    /// The time of the last key pressed, and whether it was a digit.
    std::optional<quint64> m_last;
    bool m_lastWasDigit = false;
    /// How many keys were judged, to tell whether any came in a pause.
    quint64 m_judged = 0;
    /// The Enter that follows closely the last key of a scan that a pause ended, or a digit that raised a
    /// message, belongs to it.
    std::optional<quint64> m_enterBelongsAfter;
    /// And that which follows a code typed by hand, within TypedEnterGap.
    std::optional<quint64> m_typedCodeEnd;
    /// The keys that follow the last one closely belong to a burst that is being dropped.
    bool m_dropping = false;
    bool m_flushing = false;
    /// How many messages have come on show.
    int m_shown = 0;
    QTimer m_pause;
    const QEvent* m_letting = nullptr;
};

} // namespace tarvelo
