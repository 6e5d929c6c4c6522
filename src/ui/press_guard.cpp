#include "ui/press_guard.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTouchEvent>

namespace tarvelo {
namespace {

/// Accepts the event so that Qt makes nothing else of it, such as a mouse press from a touch.
bool drop(QEvent* event)
{
    event->accept();
    return true;
}

} // namespace

PressGuard::PressGuard(QObject* parent) : QObject(parent), m_clock(steadyClock()) {}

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
}

void PressGuard::messageClosed(bool byItself)
{
    if (byItself)
        m_quietUntil = m_clock() + Moment;
    m_droppedKeys |= m_heldKeys;
    m_droppedButtons |= m_heldButtons;
    m_touchDropped = m_touchDropped || m_touching;
}

bool PressGuard::isQuiet() const
{
    return m_held || m_clock() < m_quietUntil;
}

bool PressGuard::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    // It reaches the focus widget before the key reaches its window, and could set off a shortcut.
    case QEvent::ShortcutOverride: return filterKey(event);
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return watched->isWindowType() && filterKey(event);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: return watched->isWindowType() && filterMouse(event);
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: return watched->isWindowType() && filterTouch(event);
    case QEvent::Wheel: return m_held && watched->isWindowType() && drop(event);
    case QEvent::Close:
        if (!m_held || !watched->isWindowType())
            return false;
        // Ignored, so that nothing closes.
        event->ignore();
        return true;
    default: return false;
    }
}

bool PressGuard::filterKey(QEvent* event)
{
    const auto* key = static_cast<QKeyEvent*>(event);
    const int code = key->key();
    // A key goes down once; while it is held, the system repeats it. A fresh press of a key that was
    // dropped means that its release went elsewhere.
    const bool repeated = key->isAutoRepeat() && m_droppedKeys.contains(code);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (!isQuiet() && !repeated)
            return false;
        m_overridden = code;
        return drop(event);
    case QEvent::KeyPress:
        if (std::exchange(m_overridden, std::nullopt) == code || isQuiet() || repeated) {
            m_droppedKeys.insert(code);
            if (!repeated)
                m_quietUntil = std::max(m_quietUntil, m_clock() + BurstGap);
            return drop(event);
        }
        m_droppedKeys.remove(code);
        m_heldKeys.insert(code);
        return false;
    default: {
        const bool dropped = m_droppedKeys.contains(code);
        if (!key->isAutoRepeat()) {
            m_droppedKeys.remove(code);
            m_heldKeys.remove(code);
        }
        return dropped && drop(event);
    }
    }
}

bool PressGuard::filterMouse(QEvent* event)
{
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const Qt::MouseButton button = mouse->button();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The second press of a double click brings both events.
        if (isQuiet()
            || (event->type() == QEvent::MouseButtonDblClick && m_droppedButtons.testFlag(button))) {
            m_droppedButtons.setFlag(button);
            return drop(event);
        }
        m_droppedButtons.setFlag(button, false);
        m_heldButtons.setFlag(button);
        return false;
    case QEvent::MouseButtonRelease: {
        const bool dropped = m_droppedButtons.testFlag(button);
        m_droppedButtons.setFlag(button, false);
        m_heldButtons.setFlag(button, false);
        return dropped && drop(event);
    }
    default: return (mouse->buttons() & m_droppedButtons) && drop(event);
    }
}

bool PressGuard::filterTouch(QEvent* event)
{
    if (event->type() == QEvent::TouchBegin) {
        m_touchDropped = m_touchDropped || isQuiet();
        m_touching = !m_touchDropped;
    }
    const bool dropped = m_touchDropped;
    if (event->type() == QEvent::TouchEnd || event->type() == QEvent::TouchCancel) {
        m_touchDropped = false;
        m_touching = false;
    }
    return dropped && drop(event);
}

} // namespace tarvelo
