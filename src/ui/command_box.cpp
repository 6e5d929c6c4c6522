#include "ui/command_box.h"

#include "ui/application.h"
#include "ui/button.h"
#include "ui/grid.h"
#include "ui/message_box.h"
#include "ui/press_guard.h"
#include "ui/scan_keys.h"
#include "ui/theme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScopedValueRollback>
#include <QThread>
#include <QTimer>
#include <algorithm>

namespace tarvelo {
namespace {

using scan_keys::isDigitKey;
using scan_keys::isEnterKey;
using scan_keys::isWholeCode;
using scan_keys::LongestCode;

constexpr int PictureSize = 20;

/// The name of the object by which cancelOnScan() marks a line editor.
constexpr const char* CancelMark = "cancelOnScan";

Command pressing(char letter, Button* button, std::function<bool()> isPossible)
{
    return {letter, std::move(isPossible), [button] { Q_EMIT button->clicked(); }};
}

bool isDigit(const QEvent* event)
{
    return event->type() == QEvent::KeyPress && isDigitKey(static_cast<const QKeyEvent*>(event));
}

/// The widget that a key from the window system reaches first in this window, before it climbs to the
/// parents of a widget that ignores it.
QWidget* keyReceiverIn(QWidget* window)
{
    if (QWidget* grabber = QWidget::keyboardGrabber())
        return grabber;
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    return window->focusWidget() ? window->focusWidget() : window;
}

/// The window that opened this one, if any.
QWidget* openerOf(QWidget* window)
{
    QWidget* parent = window->parentWidget();
    return parent ? parent->window() : nullptr;
}

QLineEdit* boxOf(QWidget* widget)
{
    if (auto* list = qobject_cast<QComboBox*>(widget))
        return list->lineEdit();
    return qobject_cast<QLineEdit*>(widget);
}

class CancelOnScan : public QObject {
public:
    CancelOnScan(QWidget* editor, QAbstractButton* button) : QObject(editor), button(button)
    {
        setObjectName(CancelMark);
    }

    const QPointer<QAbstractButton> button;
};

/// The CANCELAR of the line editor that holds `focus`, if one is marked and can be pressed.
QAbstractButton* cancelIn(QWidget* focus)
{
    for (QWidget* widget = focus; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        auto* mark =
            dynamic_cast<CancelOnScan*>(widget->findChild<QObject*>(CancelMark, Qt::FindDirectChildrenOnly));
        if (mark && mark->button && mark->button->isVisible() && mark->button->isEnabled())
            return mark->button;
    }
    return nullptr;
}

} // namespace

/// Tells a scanner from a person by the times of the keys, and takes a scan back out of whatever box it
/// went into. The first digit after a pause goes through at once. The digits that follow it closer than
/// ScanKeyGap are held back, and let through as soon as the keys say that a person is typing: a key that
/// comes later or is not a digit, a fourteenth digit, or a pause. The digits of a code, each that close to
/// the one before, and then Enter as close or a pause from a scanner that sends no Enter, are a scan: the
/// boxes that took some of it get back what they held, and the command box reads it. What was let through
/// is undone with an edit of the user's, so that whoever follows a box's edits sees it go back too.
class ScanCatcher : public QObject {
public:
    explicit ScanCatcher(CommandBox* box) : QObject(box), m_box(box), m_pause(this)
    {
        m_pause.setObjectName(scan_keys::PauseName);
        m_pause.setSingleShot(true);
        m_pause.setInterval(scan_keys::ScanKeyGap);
        connect(&m_pause, &QTimer::timeout, this, &ScanCatcher::paused);
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Keys that the program sends itself, as the number pads do, are never a scan; those that the
        // PressGuard held back and now lets go came from the keyboard.
        if (!event->spontaneous() && !PressGuard::isFromKeyboard(event))
            return false;
        // The keys held back belong where the focus was before the click moves it.
        if (event->type() == QEvent::MouseButtonPress)
            release();
        const bool press = event->type() == QEvent::KeyPress;
        if (!press && event->type() != QEvent::ShortcutOverride)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget != keyReceiverIn(widget->window()))
            return false;
        if (!isMine(widget->window())) {
            if (press)
                end();
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const quint64 time = key->timestamp();
        // The Enter of a scan that a pause has already ended, wherever the scan has moved the focus.
        if (m_scanEnd && isEnterKey(key) && scan_keys::follows(time, m_scanEnd)) {
            if (press)
                m_scanEnd = 0;
            event->accept();
            return true;
        }
        if (widget == m_box) {
            if (press)
                end();
            return false;
        }
        const bool close =
            !m_digits.isEmpty() && widget->window() == m_window && scan_keys::follows(time, m_last);
        const bool endsScan = close && isEnterKey(key) && isWholeCode(m_digits);
        if (!press) {
            // So that no shortcut of Enter takes the end of a scan before the key reaches the widget.
            if (endsScan)
                event->accept();
            return endsScan;
        }
        if (close && isDigitKey(key) && m_digits.size() < LongestCode) {
            m_digits += key->text();
            m_last = time;
            m_held.push_back({key->key(), key->modifiers(), key->text(), time});
            m_pause.start();
            return true;
        }
        if (endsScan) {
            finishScan(widget);
            return true;
        }
        end();
        if (isDigitKey(key)) {
            m_digits = key->text();
            m_last = time;
            m_window = widget->window();
            note(widget);
        }
        return false;
    }

private:
    struct Held {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        quint64 time;
    };
    struct Before {
        QPointer<QLineEdit> box;
        QString text;
        int cursor;
    };

    /// Whether keys in the window belong to this box's screen: its own window, or one opened over it and
    /// not over another screen that catches scans.
    bool isMine(QWidget* window) const
    {
        for (; window; window = openerOf(window)) {
            if (window == m_box->window())
                return true;
            const QList<CommandBox*> boxes = window->findChildren<CommandBox*>();
            if (std::ranges::any_of(boxes, [](const CommandBox* box) { return box->m_catcher; }))
                return false;
        }
        return false;
    }

    /// Remembers what a box held before the keys of this run reached it.
    void note(QWidget* receiver)
    {
        QLineEdit* box = boxOf(receiver);
        if (box && std::ranges::none_of(m_before, [box](const Before& each) { return each.box == box; }))
            m_before.push_back({box, box->text(), box->cursorPosition()});
    }

    /// Lets the keys held back go on, to whatever has the focus now.
    void release()
    {
        m_pause.stop();
        for (const Held& held : std::exchange(m_held, {})) {
            // Keys held for a window that has closed go nowhere; the PressGuard sends those of a scan
            // that goes on beneath it again.
            if (!m_window || !m_window->isVisible())
                return;
            QWidget* receiver = keyReceiverIn(m_window);
            note(receiver);
            QKeyEvent key(QEvent::KeyPress, held.key, held.modifiers, held.text);
            key.setTimestamp(held.time);
            QCoreApplication::sendEvent(receiver, &key);
        }
    }

    void paused()
    {
        if (!m_window || !isWholeCode(m_digits)) {
            release();
            return;
        }
        m_scanEnd = m_last;
        finishScan(keyReceiverIn(m_window));
    }

    void finishScan(QWidget* receiver)
    {
        const QString code = m_digits;
        m_held.clear();
        undo();
        end();
        handOver(receiver, code);
    }

    /// A key that no scan can follow.
    void end()
    {
        release();
        m_digits.clear();
        m_before.clear();
        m_window = nullptr;
    }

    void undo()
    {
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
    }

    /// A scan on the screen is read at once. What stands over the screen must first give way, topmost
    /// first: a message with one button closes as read, and a line editor as its CANCELAR does. The code
    /// is then read once their event loops have ended, so that whoever opened them sees them closed first,
    /// as it would after a click. A question keeps the scan out and shows it; any other dialog keeps it
    /// out as well, and the scan changes nothing at all.
    void handOver(QWidget* receiver, const QString& code)
    {
        std::vector<QPointer<QWidget>> closing;
        std::vector<std::function<void()>> givingWay;
        for (QWidget* focus = receiver;;) {
            QWidget* window = focus->window();
            auto* message = dynamic_cast<MessageBox*>(window);
            if (message && (!message->givesWayToScans() || !m_box->isEnabled())) {
                message->keepScanOut();
                return;
            }
            if (message) {
                givingWay.emplace_back([message = QPointer(message)] {
                    if (message)
                        message->closeAsRead();
                });
            } else if (const QPointer<QAbstractButton> cancel = cancelIn(focus)) {
                givingWay.emplace_back([cancel] {
                    if (cancel)
                        cancel->click();
                });
            } else if (window != m_box->window()) {
                return;
            }
            if (window == m_box->window())
                break;
            closing.emplace_back(window);
            window = openerOf(window);
            if (!window)
                return;
            focus = window->focusWidget() ? window->focusWidget() : window;
        }
        for (const std::function<void()>& step : givingWay)
            step();
        // A line editor may refuse to close.
        if (std::ranges::any_of(
                closing, [](const QPointer<QWidget>& window) { return window && window->isVisible(); }))
            return;
        if (closing.empty())
            m_box->read(code);
        else
            readAfterLoop(code, QThread::currentThread()->loopLevel() - int(closing.size()));
    }

    /// Reads the code once the event loop has come back to `level`.
    void readAfterLoop(const QString& code, int level)
    {
        QMetaObject::invokeMethod(
            this,
            [this, code, level] {
                if (QThread::currentThread()->loopLevel() > level)
                    readAfterLoop(code, level);
                else
                    m_box->read(code);
            },
            Qt::QueuedConnection);
    }

    CommandBox* const m_box;
    QTimer m_pause;
    /// The digits of the run of keys that may be a scan, and the time of the last.
    QString m_digits;
    quint64 m_last = 0;
    /// The time of the last digit of a scan that a pause ended; 0 once its Enter, if any, has come.
    quint64 m_scanEnd = 0;
    QPointer<QWidget> m_window;
    std::vector<Held> m_held;
    std::vector<Before> m_before;
};

void cancelOnScan(QWidget* editor, QAbstractButton* cancel)
{
    new CancelOnScan(editor, cancel);
}

Command whenEnabled(char letter, Button* button)
{
    return pressing(letter, button, [button] { return button->isEnabled(); });
}

Command whenShown(char letter, Button* button)
{
    return pressing(letter, button, [button] { return button->isVisible(); });
}

Command whenAvailable(char letter, Button* button)
{
    return pressing(letter, button, [button] { return button->isAvailable(); });
}

CommandBox::CommandBox(std::optional<Kind> kind) : TextBox(LongestCode), m_kind(kind)
{
    setAccessibleName("Código de barras");
    setPlaceholderText("Código de barras o letra");
    setTextMargins(PictureSize + theme::Gap, 0, 0, 0);
    setCharacterCount(LongestCode + 12);
    connect(this, &QLineEdit::textEdited, this, &CommandBox::interpret);
}

void CommandBox::catchScans()
{
    // A button passes the keys that it has no use for on to its window; a list keeps them. A drop-down
    // list would take the digits to find an entry, and the closing Enter, or even the first match, would
    // then choose it.
    if (!m_catcher)
        m_catcher = new ScanCatcher(this);
    window()->installEventFilter(this);
    for (Grid* grid : window()->findChildren<Grid*>())
        grid->installEventFilter(this);
    for (QComboBox* list : window()->findChildren<QComboBox*>()) {
        list->installEventFilter(this);
        list->view()->installEventFilter(this);
    }
}

bool CommandBox::eventFilter(QObject* watched, QEvent* event)
{
    if (!isDigit(event))
        return TextBox::eventFilter(watched, event);
    QWidget* focus = window()->focusWidget();
    auto* list = qobject_cast<QComboBox*>(focus);
    const bool onList = list && !list->isEditable() && (watched == list || watched == list->view());
    if (!onList && !qobject_cast<QAbstractButton*>(focus) && !qobject_cast<Grid*>(focus))
        return false;
    if (onList)
        list->hidePopup();
    window()->setFocus();
    if (isEnabled()) {
        reset();
        QCoreApplication::sendEvent(this, event);
    }
    return true;
}

void CommandBox::reset()
{
    // Not clear(), which counts as an edit.
    setText({});
    setFocus();
}

void CommandBox::read(const QString& code)
{
    if (!isEnabled() || !window()->isVisible())
        return;
    reset();
    setText(code);
    interpret(code);
}

void CommandBox::paintEvent(QPaintEvent* event)
{
    TextBox::paintEvent(event);
    const QColor colour = isEnabled() ? theme::Teal : theme::Faint;
    QPainter(this).drawPixmap(12, (height() - PictureSize) / 2,
                              theme::glyph("upc-scan", PictureSize, colour, devicePixelRatio()));
}

void CommandBox::interpret(const QString& text)
{
    if (m_busy)
        return;
    const QScopedValueRollback busy(m_busy, true);
    const std::optional<Scan> scan = m_kind ? decodeBarcode(text, *m_kind) : decodeBarcode(text);
    if (scan && m_readsLabels) {
        Q_EMIT scanned(*scan);
        reset();
    } else if (const QString letter = text.trimmed(); letter.size() == 1) {
        runCommands(letter.front());
    }
}

void CommandBox::runCommands(QChar letter)
{
    for (const Command& command : m_commands) {
        // The command before may have closed the screen.
        if (QLatin1Char(command.letter) != letter || !window()->isVisible() || !command.isPossible())
            continue;
        command.run();
        if (command.clears)
            setText({});
    }
}

} // namespace tarvelo
