#pragma once

#include "ui/boxes.h"
#include "ui/controls.h"

namespace tarvelo {

/// A box that takes no typing. Unless it is read-only, a click or the space bar asks for another value.
class PressBox : public MaskedBox {
    Q_OBJECT

public:
    explicit PressBox(int characters);

Q_SIGNALS:
    void pressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

/// A drop-down list that does not keep the focus.
class ReturningList : public ChoiceBox {
    Q_OBJECT

public:
    void hidePopup() override;

Q_SIGNALS:
    /// The list has closed, with or without a choice, or Tab was pressed on it.
    void left();

protected:
    bool focusNextPrevChild(bool next) override;
};

/// Offers the payment forms by name and chooses `current`, which is offered even if its form is gone.
void offerPaymentForms(ChoiceBox* list, const NamedList& forms, const QString& current);

} // namespace tarvelo
