#include "ui/application.h"

#include "ui/messages.h"
#include "ui/press_guard.h"
#include "ui/screen.h"
#include "ui/store_wait.h"
#include "ui/theme.h"

namespace tarvelo {

/// A timer whose event is dropped fires again later.
class TimerHold : public QObject {
public:
    using QObject::QObject;

    void hold(bool held) { m_holds += held ? 1 : -1; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return m_holds > 0 && event->type() == QEvent::Timer && watched->objectName() != WaitTimerName;
    }

private:
    int m_holds = 0;
};

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv), m_pressGuard(new PressGuard(this)), m_timerHold(new TimerHold(this))
{
    installEventFilter(m_pressGuard);
    installEventFilter(m_timerHold);
    setApplicationName("Tarvelo");
    setQuitOnLastWindowClosed(false);
    theme::apply();
}

Application::~Application()
{
    for (const QPointer<QWidget>& window : std::as_const(m_deleteAtTheEnd))
        delete window.data();
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        report(frontWindow(), error);
        return true;
    }
}

void Application::holdTimers(bool held)
{
    if (Application* application = self())
        application->m_timerHold->hold(held);
}

void Application::holdPresses(bool held)
{
    if (PressGuard* guard = pressGuard())
        guard->setHeld(held);
}

PressGuard* Application::pressGuard()
{
    Application* application = self();
    return application ? application->m_pressGuard : nullptr;
}

QWidget* Application::frontWindow()
{
    if (Screen* screen = Screen::keyboardlessInFront())
        return screen;
    if (QWidget* popup = activePopupWidget())
        return popup;
    // A modeless panel over a modal screen has the keyboard while it is active.
    if (QWidget* active = activeWindow(); active && active->isVisible())
        return active;
    QWidget* modal = activeModalWidget();
    return modal && modal->isVisible() ? modal : nullptr;
}

void Application::deleteAtTheEnd(QWidget* window)
{
    if (Application* application = self()) {
        application->m_deleteAtTheEnd.removeAll(nullptr);
        application->m_deleteAtTheEnd.append(window);
    }
}

Application* Application::self()
{
    return dynamic_cast<Application*>(QCoreApplication::instance());
}

} // namespace tarvelo
