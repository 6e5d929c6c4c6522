#include "ui/number_pad.h"

#include "ui/button.h"
#include "ui/layout.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace tarvelo {
namespace {

constexpr QSize RoomyKey(72, 56);
constexpr QSize NarrowKey(theme::TouchSize, theme::TouchSize);

/// The box in use when it belongs to the pad's own form, or else `fallback`: a pad beside boxes of a screen,
/// such as a line editor's in its side column, must not type into the screen's command box.
QLineEdit* targetOf(const QWidget* key, QLineEdit* fallback)
{
    const QWidget* form = fallback->parentWidget();
    while (form && !form->isAncestorOf(key))
        form = form->parentWidget();
    auto* box = qobject_cast<QLineEdit*>(fallback->window()->focusWidget());
    if (box && form && form->isAncestorOf(box))
        return box;
    fallback->setFocus();
    return fallback;
}

void type(const QWidget* pressed, QLineEdit* fallback, int key, const QString& text)
{
    QLineEdit* box = targetOf(pressed, fallback);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(box, &press);
}

Button* padKey(QLineEdit* fallback, PadKeys keys, const Face& face, int key)
{
    auto* button = new Button(face, Button::Key);
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumSize(keys == PadKeys::Roomy ? RoomyKey : NarrowKey);
    if (fallback)
        QObject::connect(button, &Button::clicked, fallback,
                         [=] { type(button, fallback, key, face.caption); });
    return button;
}

} // namespace

QWidget* numberPad(QLineEdit* fallback, PadKeys width)
{
    std::vector<QWidget*> keys;
    for (const QChar character : QStringView(u"7894561230,"))
        keys.push_back(padKey(fallback, width, {character}, character.unicode()));
    keys.push_back(padKey(fallback, width, {"", "backspace", "Retroceso"}, Qt::Key_Backspace));
    QWidget* pad = group(evenGrid(keys, 3));
    pad->setEnabled(fallback != nullptr);
    return pad;
}

} // namespace tarvelo
