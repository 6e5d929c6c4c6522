#include "ui/command_box.h"

#include "ui/application.h"
#include "ui/button.h"
#include "ui/grid.h"
#include "ui/message_box.h"
#include "ui/press_guard.h"
#include "ui/scan_holder.h"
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

/// The window that opened this one, if any.
QWidget* openerOf(QWidget* window)
{
    QWidget* parent = window->parentWidget();
    return parent ? parent->window() : nullptr;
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

CommandBox* CommandBox::catcherFor(QWidget* window)
{
    // The nearest screen, from this one down through those that opened it, whose command box catches scans.
    for (; window; window = openerOf(window)) {
        const QList<CommandBox*> boxes = window->findChildren<CommandBox*>();
        const auto found = std::ranges::find_if(
            boxes, [window](const CommandBox* box) { return box->m_catches && box->window() == window; });
        if (found != boxes.end())
            return *found;
    }
    return nullptr;
}

void CommandBox::takeScan(QWidget* receiver, const QString& code)
{
    // A popup over the screen, such as a drop-down list's, closes first, choosing nothing.
    while (QWidget* popup = QApplication::activePopupWidget()) {
        QWidget* under = openerOf(popup);
        if (receiver->window() != popup || !under)
            break;
        if (auto* list = qobject_cast<QComboBox*>(popup->parentWidget()))
            list->hidePopup();
        else
            popup->close();
        if (QApplication::activePopupWidget() == popup)
            return;
        receiver = under->focusWidget() ? under->focusWidget() : under;
    }
    std::vector<QPointer<QWidget>> closing;
    std::vector<std::function<void()>> givingWay;
    // The screen over which the scan waits until it closes, if any.
    QPointer<QWidget> keeping;
    for (QWidget* focus = receiver;;) {
        QWidget* screen = focus->window();
        auto* message = dynamic_cast<MessageBox*>(screen);
        if (message && (!message->givesWayToScans() || !isEnabled())) {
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
        } else if (auto* kept = qobject_cast<Screen*>(screen); kept && kept->keepsScansUntilClosed()) {
            keeping = kept;
        } else if (screen != window()) {
            refuse(screen);
            return;
        }
        if (screen == window() || keeping)
            break;
        closing.emplace_back(screen);
        screen = openerOf(screen);
        if (!screen)
            return;
        focus = screen->focusWidget() ? screen->focusWidget() : screen;
    }
    for (const std::function<void()>& step : givingWay)
        step();
    // A line editor may refuse to close.
    const auto open = std::ranges::find_if(
        closing, [](const QPointer<QWidget>& screen) { return screen && screen->isVisible(); });
    if (open != closing.end()) {
        refuse(*open);
        return;
    }
    const int level = QThread::currentThread()->loopLevel() - int(closing.size()) - (keeping ? 1 : 0);
    if (closing.empty() && !keeping) {
        // One who was typing in another box of the screen, such as a search, goes on typing there; but
        // not in a list's cell, whose editor the scan's line ends.
        bool inCell = false;
        for (QWidget* widget = receiver; widget && !widget->isWindow(); widget = widget->parentWidget())
            inCell = inCell || qobject_cast<QAbstractItemView*>(widget);
        const QPointer<QLineEdit> typing = inCell ? nullptr : qobject_cast<QLineEdit*>(receiver);
        const int cursor = typing ? typing->cursorPosition() : 0;
        const bool selected = typing && typing->hasSelectedText();
        const QString typed = typing ? typing->text() : QString();
        read(code);
        // Unless what the scan did changed the box, as when it ends the edit of a line.
        if (typing && typing != this && typing->window() == window() && typing->isVisible()
            && typing->isEnabled() && typing->text() == typed && window()->focusWidget() == this) {
            typing->setFocus();
            // As it was, not selected whole as a box that the user comes to.
            if (!selected)
                typing->setCursorPosition(cursor);
        }
    } else {
        readAfterLoop(code, level);
    }
}

void CommandBox::refuse(QWidget* window)
{
    // A dialog of the system's shows it on the screen beneath.
    for (; window; window = openerOf(window)) {
        if (auto* screen = qobject_cast<Screen*>(window)) {
            screen->keepScanOut();
            return;
        }
    }
    QApplication::beep();
}

void CommandBox::readAfterLoop(const QString& code, int level)
{
    QMetaObject::invokeMethod(
        this,
        [this, code, level] {
            if (QThread::currentThread()->loopLevel() > level)
                readAfterLoop(code, level);
            else
                read(code);
        },
        Qt::QueuedConnection);
}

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
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { interpret(text, true); });
    if (PressGuard* guard = Application::pressGuard())
        guard->scans()->watch(this);
}

void CommandBox::catchScans()
{
    // A button passes the keys that it has no use for on to its window; a list keeps them. A drop-down
    // list would take the digits to find an entry, and the closing Enter, or even the first match, would
    // then choose it.
    m_catches = true;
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
    // The code before is still being handled, as when the message that it raised went just now: this one
    // follows it.
    if (m_busy) {
        QMetaObject::invokeMethod(
            this, [this, code] { read(code); }, Qt::QueuedConnection);
        return;
    }
    if (!window()->isVisible())
        return;
    if (!isEnabled()) {
        refuse(window());
        return;
    }
    reset();
    setText(code);
    interpret(code, false);
}

void CommandBox::paintEvent(QPaintEvent* event)
{
    TextBox::paintEvent(event);
    const QColor colour = isEnabled() ? theme::Teal : theme::Faint;
    QPainter(this).drawPixmap(12, (height() - PictureSize) / 2,
                              theme::glyph("upc-scan", PictureSize, colour, devicePixelRatio()));
}

void CommandBox::interpret(const QString& text, bool typed)
{
    if (m_busy)
        return;
    const QScopedValueRollback busy(m_busy, true);
    const std::optional<Scan> scan = m_kind ? decodeBarcode(text, *m_kind) : decodeBarcode(text);
    if (scan && m_readsLabels) {
        // The Enter that a person types after the code belongs to it, not to what it raises.
        if (typed)
            Q_EMIT codeTyped();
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
