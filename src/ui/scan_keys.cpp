#include "ui/scan_keys.h"

#include "core/barcode.h"
#include "ui/application.h"
#include "ui/command_box.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QWindow>

namespace tarvelo {
namespace scan_keys {

bool isDigitKey(const QKeyEvent* key)
{
    return key->text().size() == 1 && key->text().front().isDigit();
}

bool isEnterKey(const QKeyEvent* key)
{
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    return plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
}

bool isWholeCode(const QString& digits)
{
    return (digits.size() == ShortestCode || digits.size() == LongestCode) && decodeBarcode(digits);
}

bool follows(quint64 time, quint64 last)
{
    return time >= last && time - last <= quint64(ScanKeyGap.count());
}

} // namespace scan_keys

namespace {

using namespace scan_keys;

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

/// The window that keys are meant for now.
QWidget* frontWindow()
{
    return Application::frontWindow();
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

QLineEdit* boxOf(QWidget* widget)
{
    if (auto* list = qobject_cast<QComboBox*>(widget))
        return list->lineEdit();
    return qobject_cast<QLineEdit*>(widget);
}

} // namespace

ScanHolder::ScanHolder(QObject* parent) : QObject(parent), m_pause(this)
{
    m_pause.setObjectName(PauseName);
    m_pause.setSingleShot(true);
    m_pause.setInterval(ScanKeyGap);
    connect(&m_pause, &QTimer::timeout, this, &ScanHolder::paused);
}

void ScanHolder::reset()
{
    m_pause.stop();
    m_run.clear();
    m_quietRun = false;
    m_before.clear();
    m_last.reset();
    m_lastWasDigit = false;
    m_enterBelongsAfter.reset();
    m_typedCodeEnd.reset();
    m_dropping = false;
}

ScanHolder::Verdict ScanHolder::judge(QWindow* window, const QKeyEvent* key, bool quiet)
{
    return judgeKey(window, key, quiet);
}

void ScanHolder::deliver(QWidget* window, const QKeyEvent* key)
{
    QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat());
    copy.setTimestamp(key->timestamp());
    const QScopedValueRollback<const QEvent*> letting(m_letting, &copy);
    QCoreApplication::sendEvent(keyReceiver(window), &copy);
}

ScanHolder::Verdict ScanHolder::judgeKey(QWindow* window, const QKeyEvent* key, bool quiet)
{
    const quint64 time = key->timestamp();
    const bool close = m_last && follows(time, *m_last);
    const bool digit = isDigitKey(key);
    const bool enter = isEnterKey(key);
    m_last = time;
    m_lastWasDigit = digit;
    ++m_judged;
    const auto belongs = [&](std::optional<quint64> after, std::chrono::milliseconds within) {
        return enter && after && time >= *after && time - *after <= quint64(within.count());
    };
    const bool endsCode = belongs(std::exchange(m_enterBelongsAfter, std::nullopt), ScanKeyGap)
                          || belongs(std::exchange(m_typedCodeEnd, std::nullopt), TypedEnterGap);
    if (!m_run.empty()) {
        if (close && digit && m_run.size() < std::size_t(LongestCode)) {
            // While the first went on, so does the rest of a person's quick keys where nothing catches
            // scans: the box has them as they come.
            const bool held = m_quietRun || holdsFor(window) || m_run.back().held;
            add(window, key, held);
            m_pause.start();
            return held ? Verdict::Hold : Verdict::Pass;
        }
        if (close && enter && isWholeCode(digitsOf(m_run))) {
            add(window, key, true);
            endScan();
            return Verdict::Drop;
        }
        // A key that no scan can follow: quick keys after a run begun in the moment go with it.
        endRun(close && m_quietRun);
    }
    // What the code raised, or what was let go of it, does not take its Enter.
    if (endsCode || belongs(std::exchange(m_enterBelongsAfter, std::nullopt), ScanKeyGap)) {
        m_dropping = false;
        return Verdict::Drop;
    }
    return judgeFresh(window, key, quiet, close);
}

ScanHolder::Verdict ScanHolder::judgeFresh(QWindow* window, const QKeyEvent* key, bool quiet, bool close)
{
    if (m_dropping && close) {
        m_pause.start();
        return Verdict::Drop;
    }
    m_dropping = false;
    if (!isDigitKey(key)) {
        if (!quiet)
            return Verdict::Pass;
        // A person's press that was meant for the message.
        m_dropping = true;
        m_pause.start();
        return Verdict::Drop;
    }
    if (quiet && close) {
        m_dropping = true;
        m_pause.start();
        return Verdict::Drop;
    }
    m_quietRun = quiet;
    add(window, key, quiet);
    m_pause.start();
    return quiet ? Verdict::Hold : Verdict::Pass;
}

bool ScanHolder::mayContinue(const QKeyEvent* key) const
{
    return std::ranges::any_of(m_run, &Key::held) && follows(key->timestamp(), m_run.back().time)
           && (isDigitKey(key) || isEnterKey(key));
}

void ScanHolder::add(QWindow* window, const QKeyEvent* key, bool held)
{
    if (QWidget* widget = widgetOf(window); widget && !held)
        note(keyReceiver(widget));
    m_run.push_back({key->key(), key->modifiers(), key->text(), key->timestamp(), window, held});
}

bool ScanHolder::holdsFor(QWindow* window)
{
    QWidget* widget = widgetOf(window);
    return widget && CommandBox::catcherFor(widget->window());
}

QString ScanHolder::digitsOf(const std::vector<Key>& keys)
{
    QString digits;
    for (const Key& each : keys) {
        if (each.text.size() == 1 && each.text.front().isDigit())
            digits += each.text;
    }
    return digits;
}

void ScanHolder::paused()
{
    if (m_run.empty()) {
        m_dropping = false;
        return;
    }
    if (!m_flushing) {
        // A busy till gets to the keys that came meanwhile only after its timers: they may be the rest of
        // the run.
        const quint64 judged = m_judged;
        {
            const QScopedValueRollback flushing(m_flushing, true);
            QCoreApplication::processEvents();
        }
        if (m_judged != judged || m_run.empty())
            return;
    }
    if (isWholeCode(digitsOf(m_run))) {
        // From a scanner that sends no Enter, or one whose Enter the program has not got to yet.
        m_enterBelongsAfter = m_run.back().time;
        endScan();
    } else if (!m_quietRun) {
        endRun(false);
    }
    // The rest of a scan may still come, late, that the close of a message held up: held or dropped
    // alike, the time of the next key tells.
}

void ScanHolder::endScan()
{
    m_pause.stop();
    const std::vector<Key> run = std::exchange(m_run, {});
    m_quietRun = false;
    m_dropping = false;
    QWidget* front = frontWindow();
    if (!front) {
        m_before.clear();
        return;
    }
    if (CommandBox* box = CommandBox::catcherFor(front)) {
        // The command box reads it emptied, whatever it held.
        std::erase_if(m_before, [box](const Before& each) { return each.box == box; });
        undo();
        box->takeScan(keyReceiver(front), digitsOf(run));
        return;
    }
    m_before.clear();
    // Elsewhere it goes on as typed, where keys go now, also what went to a window that has closed since.
    const int shown = m_shown;
    for (const Key& each : run) {
        const QWidget* went = widgetOf(each.window);
        if (!each.held && went && went->isVisible())
            continue;
        // A message that the code raised does not take its Enter.
        if (m_shown != shown && (each.key == Qt::Key_Return || each.key == Qt::Key_Enter))
            return;
        QWidget* now = frontWindow();
        if (!now)
            return;
        send(now, each);
    }
}

void ScanHolder::endRun(bool dropping)
{
    m_pause.stop();
    const std::vector<Key> run = std::exchange(m_run, {});
    m_before.clear();
    if (std::exchange(m_quietRun, false)) {
        m_dropping = dropping;
        return;
    }
    for (const Key& each : run) {
        QWidget* window = widgetOf(each.window);
        // What was meant for a window that has closed goes nowhere.
        if (!window || !window->isVisible())
            return;
        if (each.held)
            send(window, each);
    }
}

void ScanHolder::note(QWidget* receiver)
{
    QLineEdit* box = boxOf(receiver);
    if (box && std::ranges::none_of(m_before, [box](const Before& each) { return each.box == box; }))
        m_before.push_back({box, box->text(), box->cursorPosition()});
}

void ScanHolder::undo()
{
    // With an edit of the user's, so that whoever follows a box's edits sees it go back too.
    for (auto each = m_before.rbegin(); each != m_before.rend(); ++each) {
        if (!each->box || each->box->text() == each->text)
            continue;
        each->box->selectAll();
        each->box->insert(each->text);
        // A stored value outside the box's mask cannot be typed back.
        if (each->box->text() != each->text)
            each->box->setText(each->text);
        each->box->setCursorPosition(each->cursor);
    }
    m_before.clear();
}

void ScanHolder::send(QWidget* window, const Key& key)
{
    QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, key.text);
    press.setTimestamp(key.time);
    const QScopedValueRollback<const QEvent*> letting(m_letting, &press);
    QCoreApplication::sendEvent(keyReceiver(window), &press);
}

void ScanHolder::messageShown()
{
    ++m_shown;
    // It came in the course of the digit just pressed, such as the last of a code that it has read.
    if (m_lastWasDigit)
        m_enterBelongsAfter = m_last;
}

void ScanHolder::messageClosedByItself()
{
    if (!m_run.empty())
        m_quietRun = true;
}

void ScanHolder::interrupt()
{
    if (!m_run.empty())
        endRun(false);
    m_dropping = false;
}

void ScanHolder::abandon()
{
    m_pause.stop();
    m_run.clear();
    m_quietRun = false;
    m_before.clear();
    m_dropping = true;
    m_pause.start();
}

void ScanHolder::codeTyped()
{
    m_typedCodeEnd = m_last;
}

} // namespace tarvelo
