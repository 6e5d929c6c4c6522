#include "ui/press_guard.h"

#include "ui/application.h"
#include "ui/scan_holder.h"
#include "ui/scan_keys.h"
#include "ui/screen.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTouchEvent>
#include <QWindow>

namespace tarvelo {
namespace {

/// Accepts the event so that Qt makes nothing else of it, such as a mouse press from a touch.
bool drop(QEvent* event)
{
    event->accept();
    return true;
}

/// The window in front, when a key that reached `aimed` is meant for it instead: a screen that shows
/// without the keyboard in front of the window that has it, or the window in front of one that has gone
/// by now. Qt itself hands a popup the keys of the window beneath it.
QWidget* routedTo(const QWindow* aimed)
{
    QWidget* front = Application::frontWindow();
    if (!front || !aimed || front == QApplication::activePopupWidget() || front->windowHandle() == aimed)
        return nullptr;
    return front;
}

/// Whether the mouse, the finger, the wheel and the window manager's close are kept off `watched`, a window
/// behind a screen that shows without the keyboard, as Qt keeps them off a window behind a modal one.
bool isBehind(const QObject* watched)
{
    const Screen* front = Screen::keyboardlessInFront();
    return front && watched != front->windowHandle() && !QApplication::activePopupWidget();
}

} // namespace

bool PressGuard::Presses::isSecond(quint64 time)
{
    const auto interval = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    const bool second = armed && last && time >= *last && time - *last <= interval;
    armed = false;
    return second;
}

PressGuard::PressGuard(QObject* parent)
    : QObject(parent), m_clock(steadyClock()), m_scans(new ScanHolder(this, [this] { return m_clock(); }))
{}

PressGuard::Clock PressGuard::steadyClock()
{
    QElapsedTimer started;
    started.start();
    return [started] { return std::chrono::milliseconds(started.elapsed()); };
}

void PressGuard::setClock(Clock clock)
{
    m_clock = std::move(clock);
    m_quietUntil = std::chrono::milliseconds::min();
    m_droppedKeys.clear();
    m_overridden.reset();
    m_droppedButtons = {};
    m_touchDropped = false;
    m_scans->reset();
    m_clicks = {};
    m_taps = {};
    m_keys = {};
}

void PressGuard::messageShown()
{
    m_scans->messageShown();
    m_clicks.noteShown();
    m_taps.noteShown();
}

void PressGuard::messageClosed(const QWindow* message, bool byItself)
{
    if (byItself) {
        m_quietUntil = m_clock() + Moment;
        m_quietArea = message ? message->geometry() : QRect();
    }
    m_droppedKeys |= m_heldKeys;
    m_droppedButtons |= m_heldButtons;
    m_touchDropped = m_touchDropped || m_touching;
    m_clicks.noteClosed(message);
    m_taps.noteClosed(message);
    m_keys.noteClosed(message);
}

bool PressGuard::isQuiet() const
{
    return m_held || m_clock() < m_quietUntil;
}

bool PressGuard::isQuietAt(QPointF place) const
{
    return m_held || (m_clock() < m_quietUntil && m_quietArea.contains(place.toPoint()));
}

bool PressGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (m_scans->isLetting(event))
        return false;
    switch (event->type()) {
    // It reaches the focus widget before the key reaches its window, and could set off a shortcut.
    case QEvent::ShortcutOverride: return filterKey(watched, event);
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return watched->isWindowType() && filterKey(watched, event);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: return watched->isWindowType() && filterMouse(watched, event);
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: return watched->isWindowType() && filterTouch(watched, event);
    case QEvent::Wheel: return (m_held || isBehind(watched)) && watched->isWindowType() && drop(event);
    case QEvent::Close:
        if (!(m_held || isBehind(watched)) || !watched->isWindowType())
            return false;
        // Ignored, so that nothing closes.
        event->ignore();
        return true;
    default: return false;
    }
}

bool PressGuard::filterKey(QObject* watched, QEvent* event)
{
    const auto* key = static_cast<QKeyEvent*>(event);
    const int code = key->key();
    // A key goes down once; while it is held, the system repeats it. A fresh press of a key that was
    // dropped means that its release went elsewhere.
    const bool repeated = key->isAutoRepeat() && m_droppedKeys.contains(code);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (m_held || (isQuiet() && scan_keys::answersMessages(key)) || repeated) {
            m_overridden = code;
            return drop(event);
        }
        // No shortcut of the window beneath may take a key meant for the one in front, nor one that may
        // yet belong to the keys held back.
        if (const auto* widget = qobject_cast<QWidget*>(watched);
            widget && routedTo(widget->window()->windowHandle()))
            return drop(event);
        return m_scans->mayContinue(key) && drop(event);
    case QEvent::KeyPress: {
        const bool quiet = std::exchange(m_overridden, std::nullopt) == code || isQuiet();
        auto* aimed = qobject_cast<QWindow*>(watched);
        QWidget* front = routedTo(aimed);
        // The second press of the key that answered a message, as of a double click, was meant for it.
        const bool second = m_keys.isSecond(key->timestamp()) && m_lastKey == code;
        // What the keys set off would use the store, which is waiting: a scan is dropped too, with the
        // rest of its burst after the wait.
        if (m_held)
            m_scans->abandon();
        else if (!repeated && !second
                 && m_scans->judge(front ? front->windowHandle() : aimed, key, quiet,
                                   aimed && !aimed->isVisible())
                        == ScanHolder::Verdict::Pass) {
            m_droppedKeys.remove(code);
            m_heldKeys.insert(code);
            m_keys.note(key->timestamp(), front ? front->windowHandle() : aimed);
            m_lastKey = code;
            if (!front)
                return false;
            // Alt with a letter presses the hot key of the window in front, as its shortcut would.
            if (auto* screen = qobject_cast<Screen*>(front); !screen || !screen->pressHotKeyOf(*key))
                m_scans->deliver(front, key);
            return drop(event);
        }
        m_droppedKeys.insert(code);
        return drop(event);
    }
    default: {
        const bool dropped = m_droppedKeys.contains(code);
        if (!key->isAutoRepeat()) {
            m_droppedKeys.remove(code);
            m_heldKeys.remove(code);
        }
        if (dropped)
            return drop(event);
        // A button that Space presses is pressed as the key goes up.
        if (QWidget* front = routedTo(qobject_cast<QWindow*>(watched))) {
            m_scans->deliver(front, key);
            return drop(event);
        }
        return false;
    }
    }
}

bool PressGuard::filterMouse(QObject* watched, QEvent* event)
{
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const Qt::MouseButton button = mouse->button();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        m_scans->interrupt();
        // A finger's press, which was judged as it touched.
        const bool fromTouch = mouse->pointingDevice()
                               && mouse->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
        const bool fresh = event->type() == QEvent::MouseButtonPress && !fromTouch;
        const bool second = fresh && m_clicks.isSecond(mouse->timestamp());
        // The second press of a double click brings both events.
        if (isQuietAt(mouse->globalPosition()) || second || isBehind(watched)
            || (event->type() == QEvent::MouseButtonDblClick && m_droppedButtons.testFlag(button))) {
            m_droppedButtons.setFlag(button);
            return drop(event);
        }
        if (fresh)
            m_clicks.note(mouse->timestamp(), qobject_cast<QWindow*>(watched));
        m_droppedButtons.setFlag(button, false);
        m_heldButtons.setFlag(button);
        return false;
    }
    case QEvent::MouseButtonRelease: {
        const bool dropped = m_droppedButtons.testFlag(button);
        m_droppedButtons.setFlag(button, false);
        m_heldButtons.setFlag(button, false);
        return dropped && drop(event);
    }
    default: return (mouse->buttons() & m_droppedButtons) && drop(event);
    }
}

bool PressGuard::filterTouch(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::TouchBegin) {
        m_scans->interrupt();
        const auto* touch = static_cast<QTouchEvent*>(event);
        const quint64 time = touch->timestamp();
        const bool quiet = !touch->points().isEmpty() && isQuietAt(touch->points().first().globalPosition());
        m_touchDropped = m_touchDropped || quiet || m_taps.isSecond(time) || isBehind(watched);
        m_touching = !m_touchDropped;
        if (m_touching)
            m_taps.note(time, qobject_cast<QWindow*>(watched));
    }
    const bool dropped = m_touchDropped;
    if (event->type() == QEvent::TouchEnd || event->type() == QEvent::TouchCancel) {
        m_touchDropped = false;
        m_touching = false;
    }
    return dropped && drop(event);
}

} // namespace tarvelo
