#pragma once

#include "ui/button.h"
#include "ui/layout.h"
#include "ui/messages.h"

#include <QDialog>
#include <QPointer>

class QKeyEvent;
class QTimer;

#include <functional>

namespace tarvelo {

/// What every screen is made of: a heading over a body, hot keys, and actions whose failures are reported.
///
/// Show it with exec() and close it with accept(). Esc and the window manager only press the escape
/// button, so they never get past a disabled VOLVER. A message, a few small choices and the collect's panel
/// show without taking the keyboard (see showWithoutKeyboard()). Alt with a letter presses the first shown
/// and enabled button that has that hot key; so does the bare letter while no box has the focus.
class Screen : public QDialog {
    Q_OBJECT

public:
    enum Frame {
        Full,   ///< Covers the main window.
        Dialog, ///< As large as its content, centred over its opener.
        Window, ///< Has a title bar of the system's and no heading; Alt is left to its menu.
    };

    /// `name` becomes the object name, such as "frmventa".
    Screen(QWidget* parent, const QString& name, const QString& heading, Frame frame);

    /// Shows a screen made with `new` beside its opener. It deletes itself when it closes.
    void showModeless();
    /// Shows it and waits until it closes, as QDialog's does. One marked with showWithoutKeyboard() shows
    /// in front without taking the keyboard from the window of ours that has it: the window system's focus
    /// never moves, so that no key, such as the rest of a scan, can land in a window that is going or fall
    /// between two. The PressGuard sends it the keys that reach the window beneath, and keeps the mouse and
    /// the finger off the windows behind it. Where no window of ours has the keyboard it takes it, as any
    /// other screen, unless the keyboard is on its way back to a window beneath that catches scans.
    int exec() override;
    /// The screen in front that shows without the keyboard, if any: the last one shown, while no window
    /// other than the one that keeps the keyboard has taken it since.
    static Screen* keyboardlessInFront();
    /// Where the focus among the program's own widgets is while a screen shows without the keyboard.
    enum class WidgetFocus {
        /// Stays in the window beneath, which goes on as if nothing stood over it: a box being typed into, or
        /// a list's cell being edited, keeps it. For a message, or a choice made with a touch or a letter.
        Beneath,
        /// Comes into the screen, whose boxes are typed into: the program counts it as its active window, so
        /// that they take the focus, show it, select what they hold and finish what was typed as they lose
        /// it. A message over it takes the focus in its turn, as the keyboard would, and gives it back as it
        /// goes.
        Here,
    };
    /// Marks it as a screen that exec() shows without taking the keyboard, over a screen that keeps a
    /// scanner's keys: a message, a choice that the user makes with a touch or a letter, or the collect's
    /// panel.
    void showWithoutKeyboard(WidgetFocus focus = WidgetFocus::Beneath)
    {
        m_withoutKeyboard = true;
        m_widgetFocus = focus;
    }
    /// Marks it as a screen over which a scan is kept for the screen beneath, which reads it once this one
    /// has closed, whatever was pressed: the sale's last choice, for the next sale's first line.
    void keepScansUntilClosed() { m_keepsScans = true; }
    bool keepsScansUntilClosed() const { return m_keepsScans; }
    /// Shows that a scan was not taken, while it stays: it sounds, and its edge lights up for a moment.
    void keepScanOut();
    /// Whether it is showing that it kept a scan out.
    bool isKeepingScanOut() const { return m_keepingScanOut; }
    /// Whether it is showing without the keyboard now.
    bool isKeyboardless() const { return m_keeper != nullptr; }
    /// The window that keeps the keyboard while this one shows without it.
    QWidget* keeper() const { return m_keeper; }
    /// Presses the button whose hot key is Alt with that key, as its shortcut does: for a key that the
    /// PressGuard hands on from the window that keeps the keyboard, whose shortcuts are not this one's.
    bool pressHotKeyOf(const QKeyEvent& key);
    void done(int result) override;
    void reject() override;

    /// Runs `work`. When it throws, shows the failure's text and returns false.
    bool attempt(const std::function<void()>& work);
    /// The same for an act that stores what the screen holds, such as GUARDAR. One that does not happen, for
    /// whatever reason (a wait given up, a full disk, a refused write), leaves the screen as it was before
    /// it: the failure is shown, the focus goes back where it was, and false tells the caller to change
    /// nothing, so that the screen keeps its mode and every box stays as typed.
    bool attemptSave(const std::function<void()>& work);

Q_SIGNALS:
    /// A screen or message opened from here has closed, and no other is open.
    void resumed();

protected:
    void setBody(QLayout* body);
    void setHeading(const QString& heading);
    /// Adds a Readout to the right of the heading.
    void addToHeader(QWidget* widget);
    /// Opens a Dialog under this widget instead of centred.
    void setAnchor(QWidget* anchor) { m_anchor = anchor; }

    /// A button whose action runs through attempt(). The caller lays it out.
    Button* button(const Face& face, std::function<void()> action, Button::Shape shape = Button::Tile);
    /// The same, and Esc presses it. By default it is a VOLVER that closes the screen.
    Button* escapeButton(const Face& face = faces::Volver, std::function<void()> action = {},
                         Button::Shape shape = Button::Tile);
    void setEscapeButton(Button* button) { m_escapeButton = button; }
    /// Lets a bare letter press its button also from this number box or list, which has no use for letters.
    void takeHotKeysIn(QWidget* control);

    /// connect() for what the user sets off: `action` runs through attempt(). It takes all of the
    /// signal's arguments, or none.
    template <class Sender, class Base, class... Arguments, class Action>
    void on(Sender* sender, void (Base::*signal)(Arguments...), Action action)
    {
        if constexpr (std::is_invocable_v<Action>)
            connect(sender, signal, this, [this, action] { attempt(action); });
        else
            connect(sender, signal, this,
                    [this, action](Arguments... values) { attempt([&] { action(values...); }); });
    }

    /// One step of a validation: unless `met`, informs, gives `control` the focus and returns false.
    bool require(bool met, QWidget* control, const QString& message, Timeout timeout = 3000ms);

    /// Runs once, through attempt(), as soon as the screen shows: the place to load it and set the focus.
    virtual void opened() {}

    void setVisible(bool visible) override;
    /// Lights what shows that a scan was kept out, or puts it out: by default the screen's edge.
    virtual void lightScanKeptOut(bool lit);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* opener() const;
    QWidget* rootWindow();
    QList<Screen*> openChildren() const;
    /// Whether it has the program's focus while it shows without the keyboard.
    bool hasWidgetFocus() const;
    void place();
    bool pressHotKey(QChar key);

    const Frame m_frame;
    QLabel* m_heading = nullptr;
    QHBoxLayout* m_header = nullptr;
    QPointer<Button> m_escapeButton;
    QPointer<QWidget> m_anchor;
    QList<QObject*> m_hotKeyControls;
    bool m_opened = false;
    bool m_withoutKeyboard = false;
    WidgetFocus m_widgetFocus = WidgetFocus::Beneath;
    bool m_keepsScans = false;
    bool m_keepingScanOut = false;
    QTimer* m_unlight = nullptr;
    /// The window that keeps the keyboard while this one shows without it.
    QPointer<QWidget> m_keeper;
};

} // namespace tarvelo
