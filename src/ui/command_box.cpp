#include "ui/command_box.h"

#include "ui/button.h"
#include "ui/grid.h"
#include "ui/theme.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>

namespace tarvelo {
namespace {

constexpr int LongestCode = 13;
constexpr int PictureSize = 20;

Command pressing(char letter, Button* button, std::function<bool()> isPossible)
{
    return {letter, std::move(isPossible), [button] { Q_EMIT button->clicked(); }};
}

bool isDigit(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const QString text = static_cast<const QKeyEvent*>(event)->text();
    return text.size() == 1 && text.front().isDigit();
}

} // namespace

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
