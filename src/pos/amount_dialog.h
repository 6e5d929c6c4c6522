#pragma once

#include "ui/screen.h"

class QLineEdit;

namespace tarvelo {

namespace faces {
inline const Face Contado{"&CONTADO", "cash-stack"};
inline const Face Tarjeta{"&TARJETA", "credit-card"};
inline const Face Vale{"V&ALE", "ticket-perforated"};
} // namespace faces

/// The small dialogs of the till: a form, a number pad beside it, and a row of buttons.
class AmountDialog : public Screen {
protected:
    AmountDialog(QWidget* parent, const QString& name, const QString& heading)
        : Screen(parent, name, heading, Dialog)
    {}

    /// The pad types into `padBox` while no box has the focus; without one its keys are off.
    void setForm(QLayout* form, QLineEdit* padBox, const std::vector<QWidget*>& buttons);
    /// Enter in the box leads on to `next`.
    void leadOn(QLineEdit* box, QWidget* next);

    Button* aceptarButton(std::function<void()> action = {});

    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace tarvelo
