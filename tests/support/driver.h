#pragma once

#include "support/fiber.h"
#include "ui/message_box.h"

#include <QEventLoop>
#include <QTimer>

class QComboBox;

namespace tarvelo {

class Grid;

/// Acts on the window in front (Application::frontWindow()) as a user does, with real key and mouse events;
/// keys go where the window system sends them, to the window that has the keyboard.
///
/// The program runs on a fiber, so each call returns once the program waits for the user again, however
/// many modal screens deep. Controls are named by accessible name, or else by tooltip; "Name#2" is the
/// second shown one of that name. A call throws on a control that is hidden or disabled, on a message
/// that the caller did not take, and on a screen that is too large or has an unnamed control.
/// Nothing here sleeps: the timers of messages run only through wait(), and keys carry the times of the
/// driver's own clock, on which a person's keys come far apart and a scanner's close together.
class Driver : public QObject {
public:
    Driver();
    ~Driver() override;

    /// Runs program code that may open a modal screen, and returns when that screen waits.
    /// Whatever `code` refers to must live until its screens have closed.
    void open(std::function<void()> code);
    /// Closes every screen by force, innermost first.
    void closeAll();

    /// Clicks a button, a check box or a box.
    void press(const QString& name);
    /// The second click goes to whatever lies at that place by then, as when the first closed a message;
    /// so the button may be a message's.
    void doubleClick(const QString& name);
    /// Touches a control with one finger, as on the till's screen.
    void tap(const QString& name);
    /// Two taps 90 ms apart, the second as the second click of doubleClick().
    void doubleTap(const QString& name);
    /// Clicks at a place of a widget, for what has no name.
    void click(QWidget* widget, QPoint position, int times = 1);
    /// Types wherever the focus is, as a person does, with a pause before each key.
    void type(const QString& text);
    /// The same with the keys that far apart.
    void type(const QString& text, Timeout gap);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// The same that long after the key before.
    void key(Qt::Key key, Timeout after);
    /// Types a code and Enter with no pause, as a scanner does, into whatever the code opens, also while a
    /// message is on show.
    void scan(const QString& code);
    /// The same on a busy till, whose handling of the code takes `busy`: the program's time runs on for
    /// that long before it gets to the Enter, which the scanner sent right after the last digit.
    void scan(const QString& code, Timeout busy);
    /// The same, with the window system handing over the keys from the `handed`-th digit on `late`: the
    /// program's time and its timers run on meanwhile, while the keys keep the times at which they were
    /// pressed, as Wine now and then hands over keys that come as it hides a window.
    void scanHandedLate(const QString& code, int handed, Timeout late);
    /// The same with the program's time running on `gap` from each key to the next, so that a message
    /// can close by itself in the course of the code; with no Enter, as from a scanner that sends none.
    /// As the window system does, the keys reach the program in order, each when the program is free for
    /// it: a message that closes by itself takes the program `stall` to put away, and the keys that come
    /// meanwhile reach it together after that, once the timers that fell due meanwhile have run. A message
    /// shows without the keyboard over a window of ours, and the keys go on reaching that window; one that
    /// took the keyboard, over none of ours, has the keys sent to its window until the program has put it
    /// away, and they are lost if that window is gone by then.
    void scanInTime(const QString& code, Timeout gap, Timeout stall = {}, bool enter = true);
    /// Clicks into a box and types over its text.
    void fill(const QString& name, const QString& text);
    /// Chooses an entry of a drop-down list.
    void choose(const QString& name, const QString& entry);
    void choose(QComboBox* list, int index);
    /// `grid` may be left out while only one shows.
    void clickRow(int index, const QString& grid = {});
    /// Clicks the first row that has a cell with that text.
    void clickRow(const QString& cell, const QString& grid = {});
    /// Double-clicks a day in the date picker, which must be open.
    void pickDay(QDate day);
    /// Chooses a menu entry by the prompts that lead to it, without their blanks and hot-key marks.
    void menu(const QStringList& path);
    /// Activates another open screen, as a click on it does.
    void turnTo(const QString& screen);
    /// Gives the active screen that size, as the window system does.
    void resize(QSize size);
    /// Lets that much time pass for the active screen's single-shot timers, each firing at its moment.
    /// This is the only time that passes: the program's PressGuard reads it too.
    void wait(Timeout time);

    /// Presses the only button of the message on show, and returns the message.
    Message acknowledge();
    /// Answers the question on show, and returns it.
    Message answer(Answer answer);
    /// The message on show, if any.
    std::optional<Message> message() const;
    /// Presses Ctrl+C on the message on show, which stays, and returns what the clipboard then holds.
    QString copyMessage();

    /// The active screen; null and empty when none is open.
    QWidget* window() const;
    QString screen() const;
    /// The name of the control that has the focus.
    QString focus() const;
    /// The text of a box, a drop-down list or a Readout.
    QString reads(const QString& name) const;
    /// Whether any label shows a text that contains this one.
    bool sees(const QString& text) const;
    bool isShown(const QString& name) const;
    /// For a box: whether it can be typed into.
    bool isEnabled(const QString& name) const;
    bool isTicked(const QString& name) const;
    /// The names of the buttons that can be pressed, sorted.
    QStringList enabledButtons() const;
    QStringList entries(const QString& name) const;
    /// Each row as its cells joined by " | ".
    QStringList rows(const QString& grid = {}) const;
    Grid* grid(const QString& name = {}) const;
    /// How many whole rows the list has room for.
    int rowsShown(const QString& grid = {}) const;
    QWidget* control(const QString& name) const;

private:
    [[noreturn]] void fail(const QString& problem) const;
    QWidget* usableWindow() const;
    QWidget* usableControl(const QString& name) const;
    QWidget* find(const QString& name) const;
    /// A control of the screen, or a button of the message on show.
    QWidget* pressable(const QString& name) const;
    /// The window that input reaches now.
    QWindow* frontWindow() const;
    void touch(QWidget* widget, int times);
    /// `gap` is the time since the key before, on the driver's own clock, which stamps the key's events.
    /// It goes to `to`, or else to the active screen.
    void sendKey(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers, Timeout gap,
                 QWindow* to = nullptr);
    /// Moves the program's time alone, for its timers; while the program is `busy` they all run late, at
    /// the end.
    void passTime(Timeout time, bool busy = false);
    /// A person's key is followed by a pause, which ends the holder's wait for the next key of a scan.
    void endPause();
    void run(std::function<void()> action);
    void tick();
    void inspect(QWidget* screen) const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QEventLoop m_loop;
    Fiber m_fiber{[this] { m_loop.exec(); }};
    QTimer m_idle;
    int m_ticksLeft = 0;
    /// The loop level of the action that has begun and not ended; 0 for none.
    int m_actionLevel = 0;
    std::exception_ptr m_escaped;
    /// The time of the program's timers, which only wait() moves.
    Timeout m_now{};
    /// The time of the keyboard, the mouse and the finger, which each key, click and tap moves by its gap
    /// from the one before, as their events carry.
    quint64 m_keyTime = 0;
    /// The time of the key or tap being sent; 0 between them.
    quint64 m_keyStamp = 0;
};

} // namespace tarvelo
