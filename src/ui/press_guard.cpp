#include "ui/press_guard.h"

#include "ui/application.h"
#include "ui/scan_keys.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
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

} // namespace

bool PressGuard::Presses::isSecond(quint64 time)
{
    const auto interval = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    const bool second = armed && last && time >= *last && time - *last <= interval;
    armed = false;
    return second;
}

PressGuard::PressGuard(QObject* parent) : QObject(parent), m_clock(steadyClock()), m_pause(this)
{
    m_pause.setObjectName(scan_keys::PauseName);
    m_pause.setSingleShot(true);
    m_pause.setInterval(scan_keys::ScanKeyGap);
    connect(&m_pause, &QTimer::timeout, this, [this] {
        if (!m_run.empty())
            endRun(true);
        m_dropping = false;
    });
}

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
    m_lastKey.reset();
    m_lastWasDigit = false;
    m_scanUnderWay = false;
    m_burst.clear();
    m_carried.clear();
    m_run.clear();
    m_runDigits.clear();
    m_dropping = false;
    m_pause.stop();
    m_clicks = {};
    m_taps = {};
}

void PressGuard::messageShown()
{
    // It came in the course of the digit just pressed, such as the last of a scan that it has read.
    m_scanUnderWay = m_lastWasDigit;
    m_clicks.noteShown();
    m_taps.noteShown();
}

void PressGuard::messageClosed(const QWindow* message, bool byItself)
{
    if (byItself)
        m_quietUntil = m_clock() + Moment;
    // The digits of a scan that the message was taking: the rest of it, in the moment, makes it whole.
    const bool taking = byItself && !m_burst.empty() && m_burst.back().window == message
                        && m_burst.size() <= std::size_t(scan_keys::LongestCode);
    m_carried = taking ? std::exchange(m_burst, {}) : std::vector<HeldKey>{};
    m_burst.clear();
    m_droppedKeys |= m_heldKeys;
    m_droppedButtons |= m_heldButtons;
    m_touchDropped = m_touchDropped || m_touching;
    m_clicks.noteClosed(message);
    m_taps.noteClosed(message);
}

bool PressGuard::isFromKeyboard(const QEvent* event)
{
    const PressGuard* guard = Application::pressGuard();
    return guard && event == guard->m_letting;
}

bool PressGuard::isQuiet() const
{
    return m_held || m_clock() < m_quietUntil;
}

bool PressGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event == m_letting)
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

bool PressGuard::filterKey(QObject* watched, QEvent* event)
{
    const auto* key = static_cast<QKeyEvent*>(event);
    const int code = key->key();
    // A key goes down once; while it is held, the system repeats it. A fresh press of a key that was
    // dropped means that its release went elsewhere.
    const bool repeated = key->isAutoRepeat() && m_droppedKeys.contains(code);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (isQuiet() || repeated) {
            m_overridden = code;
            return drop(event);
        }
        // No shortcut may take a key that may yet belong to the keys held back.
        return !m_run.empty() && drop(event);
    case QEvent::KeyPress: {
        const bool quiet = std::exchange(m_overridden, std::nullopt) == code || isQuiet();
        if (!repeated && judgeKey(qobject_cast<QWindow*>(watched), key, quiet) == Verdict::Pass) {
            m_droppedKeys.remove(code);
            m_heldKeys.insert(code);
            return false;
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
        return dropped && drop(event);
    }
    }
}

PressGuard::Verdict PressGuard::judgeKey(QWindow* window, const QKeyEvent* key, bool quiet)
{
    const quint64 time = key->timestamp();
    const bool close = m_lastKey && scan_keys::follows(time, *m_lastKey);
    const bool digit = scan_keys::isDigitKey(key);
    m_lastKey = time;
    m_lastWasDigit = digit;
    const bool restOfScan = std::exchange(m_scanUnderWay, false) && close;
    m_scanUnderWay = restOfScan && digit;
    std::vector<HeldKey> burst = std::exchange(m_burst, {});
    std::vector<HeldKey> carried = std::exchange(m_carried, {});
    if (m_held) {
        // What the keys set off would use the store, which is waiting: a scan is dropped too, with the rest
        // of its burst after the wait.
        if (!m_run.empty())
            endRun(false);
        m_dropping = true;
        m_pause.start();
        return Verdict::Drop;
    }
    if (quiet && close && m_run.empty() && !carried.empty()) {
        // The rest of a scan that went into the message: it goes on, whole, where its keys now go.
        for (HeldKey& each : carried) {
            each.window = window;
            m_runDigits += each.text;
        }
        m_run = std::move(carried);
    }
    if (!m_run.empty()) {
        if (continuesRun(key, close)) {
            m_run.push_back({window, key->key(), key->modifiers(), key->text(), time});
            if (scan_keys::isEnterKey(key)) {
                m_pause.stop();
                m_runDigits.clear();
                letGo(std::exchange(m_run, {}));
                return Verdict::Drop;
            }
            m_runDigits += key->text();
            m_pause.start();
            return Verdict::Hold;
        }
        endRun(!close);
    }
    if (restOfScan && scan_keys::isEnterKey(key))
        return Verdict::Drop;
    if (m_dropping && close) {
        m_pause.start();
        return Verdict::Drop;
    }
    m_dropping = false;
    if (!quiet) {
        // A burst starts with a digit after a pause; past the digits of a code it is none.
        if (digit && !close)
            burst.clear();
        const bool continues = digit && (!close || (!burst.empty() && burst.back().window == window));
        if (continues && burst.size() <= std::size_t(scan_keys::LongestCode)) {
            burst.push_back({window, key->key(), key->modifiers(), key->text(), time});
            m_burst = std::move(burst);
        }
        return Verdict::Pass;
    }
    m_pause.start();
    // A digit close to a key before the moment is the rest of a burst that began on the message.
    if (digit && !close) {
        m_run.push_back({window, key->key(), key->modifiers(), key->text(), time});
        m_runDigits = key->text();
        return Verdict::Hold;
    }
    m_dropping = true;
    return Verdict::Drop;
}

bool PressGuard::continuesRun(const QKeyEvent* key, bool close) const
{
    if (!close)
        return false;
    if (scan_keys::isDigitKey(key))
        return m_runDigits.size() < scan_keys::LongestCode;
    return scan_keys::isEnterKey(key) && scan_keys::isWholeCode(m_runDigits);
}

void PressGuard::endRun(bool paused)
{
    m_pause.stop();
    std::vector<HeldKey> run = std::exchange(m_run, {});
    const QString digits = std::exchange(m_runDigits, {});
    // From a scanner that sends no Enter.
    if (paused && scan_keys::isWholeCode(digits))
        letGo(run);
    else
        m_dropping = !paused;
}

void PressGuard::letGo(const std::vector<HeldKey>& keys)
{
    for (const HeldKey& held : keys) {
        if (!held.window)
            continue;
        QKeyEvent press(QEvent::KeyPress, held.key, held.modifiers, held.text);
        press.setTimestamp(held.time);
        const QScopedValueRollback<const QEvent*> letting(m_letting, &press);
        QCoreApplication::sendEvent(held.window, &press);
    }
}

bool PressGuard::filterMouse(QObject* watched, QEvent* event)
{
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const Qt::MouseButton button = mouse->button();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        if (!m_run.empty())
            endRun(false);
        m_dropping = false;
        // A finger's press, which was judged as it touched.
        const bool fromTouch = mouse->pointingDevice()
                               && mouse->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
        const bool fresh = event->type() == QEvent::MouseButtonPress && !fromTouch;
        const bool second = fresh && m_clicks.isSecond(mouse->timestamp());
        // The second press of a double click brings both events.
        if (isQuiet() || second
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
        if (!m_run.empty())
            endRun(false);
        m_dropping = false;
        const quint64 time = static_cast<QTouchEvent*>(event)->timestamp();
        m_touchDropped = m_touchDropped || isQuiet() || m_taps.isSecond(time);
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
