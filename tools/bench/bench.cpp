#include "bench/bench.h"

#include "data/settings.h"
#include "desktop/system_desktop.h"
#include "installer/installer.h"
#include "programas/program.h"
#include "ui/application.h"

#include <QTimer>

#include <cstdio>

namespace tarvelo {

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double median(std::vector<double> samples)
{
    if (samples.empty())
        throw Failure("no samples");
    std::ranges::sort(samples);
    const size_t middle = samples.size() / 2;
    return samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

double percentile95(std::vector<double> samples)
{
    if (samples.empty())
        throw Failure("no samples");
    std::ranges::sort(samples);
    // The nearest rank.
    return samples[(samples.size() * 95 + 99) / 100 - 1];
}

PaintWatch::PaintWatch()
{
    qApp->installEventFilter(this);
}

double PaintWatch::time(const std::function<void()>& action)
{
    m_lastPaint.reset();
    const Clock::time_point start = Clock::now();
    action();
    if (!m_lastPaint)
        throw Failure("Nothing was painted");
    return millisecondsBetween(start, *m_lastPaint);
}

bool PaintWatch::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Paint)
        m_lastPaint = Clock::now();
    return false;
}

BenchStage::BenchStage(const QString& folder)
    : Stage([&folder](QDate) { return Installation(folder); }, initialPassword())
{
    desktop.clock = QDateTime::currentDateTime().toLocalTime();
    store.update("CONTENEDOR", {{"EXISTEN", 0}});
    // A till that prints no ticket: what is timed is the sale.
    store.update("TPV", {{"TICKET", int(TicketChoice::No)}});
}

namespace {

/// Ends the process as soon as the login has been painted.
class LoginWatch : public QObject {
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget && widget->window()->objectName() == "frmcontraseña") {
            // Once this round of painting is over.
            QTimer::singleShot(0, [] {
                std::printf("%lld\n", qint64(Clock::now().time_since_epoch() / std::chrono::nanoseconds(1)));
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }
};

} // namespace

int probeLogin(int argc, char** argv, const QString& folder)
{
    const Application application(argc, argv);
    LoginWatch watch;
    qApp->installEventFilter(&watch);
    SystemDesktop desktop;
    return runProgram(desktop, folder);
}

} // namespace tarvelo
