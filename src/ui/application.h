#pragma once

#include <QApplication>
#include <QList>
#include <QPointer>

namespace tarvelo {

class PressGuard;
class TimerHold;

/// The themed application. An error that no screen caught becomes a message, not a silent end.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    ~Application() override;

    bool notify(QObject* receiver, QEvent* event) override;

    /// While held, no timer fires but a wait's own (WaitTimerName): what the others set off could use the
    /// store, which is waiting. Holds nest.
    static void holdTimers(bool held);

    /// While held, every press is dropped (PressGuard::setHeld()). Nothing when the application is not an
    /// Application.
    static void holdPresses(bool held);
    /// Null when the application is not an Application.
    static PressGuard* pressGuard();
    /// The window that input is meant for now: a screen in front that shows without the keyboard
    /// (Screen::keyboardlessInFront()), else a popup, else the active window, else, while the window
    /// system has yet to activate it, the modal one. Null when none of them shows.
    static QWidget* frontWindow();
    /// Deletes a window that has no parent to delete it, here at the latest, while the widgets still work,
    /// should it still be there: one that waits a moment before it goes.
    static void deleteAtTheEnd(QWidget* window);

private:
    static Application* self();

    PressGuard* m_pressGuard;
    TimerHold* m_timerHold;
    QList<QPointer<QWidget>> m_deleteAtTheEnd;
};

} // namespace tarvelo
