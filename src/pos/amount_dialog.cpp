#include "pos/amount_dialog.h"

#include "ui/number_pad.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace tarvelo {

void AmountDialog::setForm(QLayout* form, QLineEdit* padBox, const std::vector<QWidget*>& buttons)
{
    setBody(vbox({hbox({grow(form), numberPad(padBox)}, theme::Margin), evenRow(buttons)}, theme::Margin));
}

void AmountDialog::leadOn(QLineEdit* box, QWidget* next)
{
    on(box, &QLineEdit::returnPressed, [next] { next->setFocus(Qt::TabFocusReason); });
}

Button* AmountDialog::aceptarButton(std::function<void()> action)
{
    if (!action)
        action = [this] { accept(); };
    return button(faces::Aceptar, std::move(action))->setMain();
}

void AmountDialog::keyPressEvent(QKeyEvent* event)
{
    // A digit that no box took begins a stray scan, whose closing Enter must not press ACEPTAR.
    if (event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9)
        setFocus();
    else
        Screen::keyPressEvent(event);
}

} // namespace tarvelo
