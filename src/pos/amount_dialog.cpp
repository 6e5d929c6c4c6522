#include "pos/amount_dialog.h"

#include "ui/number_pad.h"

#include <QLineEdit>

namespace tarvelo {

void AmountDialog::setForm(QLayout* form, QLineEdit* padBox, const std::vector<QWidget*>& buttons)
{
    QHBoxLayout* top = hbox({grow(form)}, theme::Margin);
    if (padBox)
        top->addWidget(numberPad(padBox));
    setBody(vbox({top, evenRow(buttons)}, theme::Margin));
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

} // namespace tarvelo
