#include "ui/store_wait.h"

#include "ui/application.h"
#include "ui/message_box.h"

#include <QEventLoop>
#include <QScopedValueRollback>
#include <QTimer>

namespace tarvelo {

/// The message of a wait. The store's wait closes it by itself.
class WaitNotice : public MessageBox {
public:
    WaitNotice(QWidget* parent, const StoreWait::Notice& notice)
        : MessageBox(parent, {notice.text, Icon::Information}, notice.button)
    {
        setModal(true);
    }

    using MessageBox::closeByItself;

protected:
    /// A scanner's Enter, at a till where the habit is to sell, would give up the act.
    bool takesEnter() const override { return false; }
    /// Nor may a scan close it: what the scan set off would use the store, which is waiting.
    bool givesWayToScans() const override { return false; }
};

namespace {

/// The window of the act that is about to wait.
QWidget* actingWindow()
{
    QWidget* front = Application::frontWindow();
    // A popup goes with the screen beneath it.
    return front && front == QApplication::activePopupWidget() ? QApplication::activeWindow() : front;
}

} // namespace

const StoreWait::Notice StoreWait::Starting{
    "Otro puesto está usando los datos de la tienda. Tarvelo espera a que queden libres y seguirá por sí solo. "
    "Pulse SALIR para cerrar el programa sin esperar.",
    {"&SALIR", "power"}};

const StoreWait::Notice StoreWait::Acting{
    "Otro puesto está usando los datos que necesita esta operación. Tarvelo espera a que queden libres y "
    "seguirá por sí solo. Pulse CANCELAR para dejarla sin hacer.",
    faces::Cancelar};

StoreWait::StoreWait(const Notice& notice) : m_notice(notice) {}

StoreWait::~StoreWait()
{
    over();
}

bool StoreWait::waiting()
{
    if (!m_underway)
        begin();
    if (!m_window && !m_box) {
        // Nothing is on show yet that could paint or be pressed.
        if (m_started.elapsed() < Moment.count())
            return true;
        say();
    }
    turn(m_box ? m_box.data() : m_window.data());
    return !m_givenUp;
}

void StoreWait::over()
{
    if (!std::exchange(m_underway, false))
        return;
    delete m_moment;
    if (m_box) {
        if (m_box->isVisible())
            m_box->closeByItself();
        // The next wait shows a message of its own.
        std::exchange(m_box, nullptr)->putAway();
    } else {
        Application::holdPresses(false);
    }
}

void StoreWait::begin()
{
    m_underway = true;
    m_givenUp = false;
    m_window = actingWindow();
    m_started.start();
    if (!m_window)
        return;
    Application::holdPresses(true);
    m_moment = new QTimer(m_window);
    m_moment->setObjectName(WaitTimerName);
    m_moment->setSingleShot(true);
    connect(m_moment, &QTimer::timeout, this, &StoreWait::say);
    m_moment->start(Moment);
}

void StoreWait::say()
{
    // Not deleted here: this may be its own timeout.
    if (m_moment)
        m_moment->stop();
    if (m_window)
        Application::holdPresses(false);
    m_box = new WaitNotice(m_window, m_notice);
    connect(m_box, &QDialog::finished, this, [this](int result) {
        m_givenUp = result != QDialog::Accepted;
        if (m_turn)
            m_turn->quit();
    });
    m_box->show();
    // The next turn waits under the message.
    if (m_turn)
        m_turn->quit();
}

void StoreWait::turn(QWidget* host)
{
    QEventLoop loop;
    // Set off at once, but only once the loop has let everything else that waited through. On Windows a
    // loop sends what Qt posted, this timer among them, before it reads the window system's queue, and
    // reads that no further once it is told to quit: the presses, the paints and the timer of the moment
    // all come through that queue, and would wait, with no word said, for the wait to end.
    const QPointer retry = new QTimer(host);
    retry->setObjectName(WaitTimerName);
    retry->setSingleShot(true);
    connect(retry, &QTimer::timeout, &loop, [&loop] {
        QCoreApplication::processEvents();
        loop.quit();
    });
    retry->start(0);
    const QScopedValueRollback current(m_turn, &loop);
    Application::holdTimers(true);
    loop.exec();
    Application::holdTimers(false);
    delete retry.data();
}

} // namespace tarvelo
