#include "ui/scan_holder.h"

#include "ui/application.h"
#include "ui/command_box.h"
#include "ui/scan_keys.h"
#include "ui/screen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QWindow>

namespace tarvelo {
namespace {

using namespace scan_keys;
using namespace std::chrono_literals;

/// How much later than due a pause may come and still be on time: a till at rest runs its timers within a
/// few milliseconds.
constexpr std::chrono::milliseconds Lateness{20ms};
/// The pause started again after one that came late: enough for the keys waiting behind it to be judged.
constexpr std::chrono::milliseconds Recheck{1ms};
/// How long a run that is no code yet waits for more while a screen that shows without the keyboard stands in
/// front: the window system may hand over the rest of a scan late, as Wine does now and then as it hides a
/// window, and there a person's digits do nothing anyway.
constexpr std::chrono::milliseconds LateKeys{500ms};

/// The screen, message or popup whose window it is.
QWidget* widgetOf(const QWindow* window)
{
    if (!window)
        return nullptr;
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto found = std::ranges::find_if(
        windows, [window](const QWidget* each) { return each->windowHandle() == window; });
    return found != windows.end() ? *found : nullptr;
}

/// The widget that a key from the window system reaches first in this window, before it climbs to the
/// parents of a widget that ignores it.
QWidget* keyReceiver(QWidget* window)
{
    if (QWidget* grabber = QWidget::keyboardGrabber())
        return grabber;
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    return window->focusWidget() ? window->focusWidget() : window;
}

/// Whether digits into that window are held while they may be a scan.
bool catchesScans(const QWindow* window)
{
    QWidget* widget = widgetOf(window);
    return widget && CommandBox::catcherFor(widget->window());
}

/// The screen in front, shown without the keyboard, at which a person's digits do nothing: a message, a
/// choice, but not the collect's panel while one of its boxes takes what is typed.
Screen* digitsDoNothingAt()
{
    Screen* front = Screen::keyboardlessInFront();
    const auto* box = front ? qobject_cast<const QLineEdit*>(front->focusWidget()) : nullptr;
    return front && (!box || box->isReadOnly()) ? front : nullptr;
}

QString digitsOf(const auto& keys)
{
    QString digits;
    for (const auto& each : keys)
        digits += each.text;
    return digits;
}

} // namespace

ScanHolder::ScanHolder(QObject* parent, Clock clock)
    : QObject(parent), m_clock(std::move(clock)), m_pause(this)
{
    m_pause.setObjectName(PauseName);
    m_pause.setSingleShot(true);
    connect(&m_pause, &QTimer::timeout, this, &ScanHolder::paused);
}

void ScanHolder::reset()
{
    m_pause.stop();
    m_run.clear();
    m_runPutAway = false;
    m_ownedEnter.reset();
    m_last.reset();
    m_lastWasDigit = false;
    m_dropping = false;
}

ScanHolder::Verdict ScanHolder::judge(QWindow* window, const QKeyEvent* key, bool quiet, bool putAway)
{
    const quint64 time = key->timestamp();
    const bool close = m_last && follows(time, *m_last);
    m_last = time;
    m_lastWasDigit = isDigitKey(key);
    if (!m_run.empty()) {
        if (const std::optional<Verdict> verdict = continueRun(key, close))
            return *verdict;
    }
    return judgeFresh(window, key, quiet, putAway, close);
}

std::optional<ScanHolder::Verdict> ScanHolder::continueRun(const QKeyEvent* key, bool close)
{
    if (close && isDigitKey(key) && m_run.size() < std::size_t(LongestCode)) {
        m_run.push_back({key->key(), key->modifiers(), key->text(), key->timestamp()});
        m_heldAt = m_clock();
        startPause(ScanKeyGap);
        return Verdict::Hold;
    }
    if (close && isEnterKey(key) && isWholeCode(digitsOf(m_run))) {
        readScan();
        return Verdict::Drop;
    }
    // A key that no scan can follow: what was held goes on before it.
    release();
    return std::nullopt;
}

ScanHolder::Verdict ScanHolder::judgeFresh(QWindow* window, const QKeyEvent* key, bool quiet, bool putAway,
                                           bool close)
{
    const quint64 time = key->timestamp();
    // Whatever key comes next, the code owns no other.
    const std::optional<OwnedEnter> owned = std::exchange(m_ownedEnter, std::nullopt);
    if (isEnterKey(key) && owned && time >= owned->after
        && time - owned->after <= quint64(owned->within.count()))
        return Verdict::Drop;
    if (m_dropping && close) {
        startPause(ScanKeyGap);
        return Verdict::Drop;
    }
    m_dropping = false;
    // A person's press that was meant for the message.
    if (quiet && answersMessages(key))
        return Verdict::Drop;
    if (isDigitKey(key) && catchesScans(window)) {
        m_run = {{key->key(), key->modifiers(), key->text(), time}};
        m_runPutAway = putAway;
        m_heldAt = m_clock();
        startPause(ScanKeyGap);
        return Verdict::Hold;
    }
    return putAway ? Verdict::Drop : Verdict::Pass;
}

bool ScanHolder::mayContinue(const QKeyEvent* key) const
{
    return !m_run.empty() && follows(key->timestamp(), m_run.back().time)
           && (isDigitKey(key) || isEnterKey(key));
}

void ScanHolder::startPause(std::chrono::milliseconds interval)
{
    m_pauseDue = m_clock() + interval;
    m_pause.start(interval);
}

void ScanHolder::paused()
{
    if (m_run.empty()) {
        m_dropping = false;
        return;
    }
    // The keys that came meanwhile are judged first: they may be the rest of the run.
    if (m_clock() > m_pauseDue + Lateness) {
        startPause(Recheck);
        return;
    }
    if (isWholeCode(digitsOf(m_run))) {
        // From a scanner that sends no Enter, or one whose Enter the program has not got to yet.
        m_ownedEnter = OwnedEnter{m_run.back().time, ScanKeyGap};
        readScan();
    } else if (const auto late = m_heldAt + LateKeys; digitsDoNothingAt() && m_clock() < late) {
        // The rest may come late; its keys' own times tell whether it belongs to the run.
        startPause(late - m_clock());
    } else {
        release();
    }
}

void ScanHolder::readScan()
{
    m_pause.stop();
    const std::vector<Key> run = std::exchange(m_run, {});
    m_runPutAway = false;
    m_dropping = false;
    QWidget* front = Application::frontWindow();
    if (!front)
        return;
    if (CommandBox* box = CommandBox::catcherFor(front)) {
        box->takeScan(keyReceiver(front), digitsOf(run));
        return;
    }
    // Where nothing catches scans now, it goes on as typed.
    sendOn(run);
}

void ScanHolder::release()
{
    m_pause.stop();
    const std::vector<Key> run = std::exchange(m_run, {});
    // What was typed at a message that has gone is nobody's.
    if (std::exchange(m_runPutAway, false))
        return;
    // A scanner's quick digits that make no code do nothing at a message or a choice: it shows them refused.
    if (Screen* front = digitsDoNothingAt(); front && run.size() > 1) {
        front->keepScanOut();
        // Nor does the scanner's Enter that follows answer it.
        m_ownedEnter = OwnedEnter{run.back().time, ScanKeyGap};
        return;
    }
    sendOn(run);
}

void ScanHolder::sendOn(const std::vector<Key>& keys)
{
    // A key may close or open a window: each goes to the one in front as it goes.
    for (const Key& each : keys) {
        QWidget* front = Application::frontWindow();
        if (!front)
            return;
        send(front, each);
    }
}

void ScanHolder::send(QWidget* window, const Key& key)
{
    QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, key.text);
    press.setTimestamp(key.time);
    deliver(window, &press);
}

void ScanHolder::deliver(QWidget* window, const QKeyEvent* key)
{
    QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat());
    copy.setTimestamp(key->timestamp());
    const QScopedValueRollback<const QEvent*> letting(m_letting, &copy);
    const QScopedValueRollback<std::optional<quint64>> sending(m_sending, key->timestamp());
    QCoreApplication::sendEvent(keyReceiver(window), &copy);
}

void ScanHolder::messageShown()
{
    // It came in the course of a digit, such as the last of a code that it has read.
    if (!m_sending && !(m_lastWasDigit && m_last))
        return;
    const quint64 after = m_sending ? *m_sending : *m_last;
    // A code typed by hand that raised it owns its Enter for longer.
    if (!m_ownedEnter || m_ownedEnter->after != after)
        m_ownedEnter = OwnedEnter{after, ScanKeyGap};
}

void ScanHolder::codeTyped()
{
    if (m_sending || m_last)
        m_ownedEnter = OwnedEnter{m_sending ? *m_sending : *m_last, TypedEnterGap};
}

void ScanHolder::watch(CommandBox* box)
{
    connect(box, &CommandBox::codeTyped, this, &ScanHolder::codeTyped);
}

void ScanHolder::interrupt()
{
    if (!m_run.empty())
        release();
    m_dropping = false;
}

void ScanHolder::abandon()
{
    // Nothing pressed while the program waits for the store acts, before its notice shows too: the first
    // press of a burst sounds.
    if (!m_dropping)
        QApplication::beep();
    m_pause.stop();
    m_run.clear();
    m_runPutAway = false;
    m_dropping = true;
    startPause(ScanKeyGap);
}

} // namespace tarvelo
