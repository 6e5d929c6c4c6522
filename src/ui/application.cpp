#include "ui/application.h"

#include "ui/messages.h"
#include "ui/press_guard.h"
#include "ui/theme.h"

namespace tarvelo {
namespace {

/// A timer whose event is dropped fires again later.
class TimerHold : public QObject {
public:
    TimerHold() { qApp->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Timer; }
};

} // namespace

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv), m_pressGuard(new PressGuard(this))
{
    installEventFilter(m_pressGuard);
    setApplicationName("Tarvelo");
    setQuitOnLastWindowClosed(false);
    theme::apply();
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        report(activeWindow(), error);
        return true;
    }
}

void Application::keepPainting()
{
    const TimerHold hold;
    processEvents(QEventLoop::ExcludeUserInputEvents);
}

PressGuard* Application::pressGuard()
{
    auto* application = dynamic_cast<Application*>(instance());
    return application ? application->m_pressGuard : nullptr;
}

} // namespace tarvelo
