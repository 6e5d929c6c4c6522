#pragma once

#include "purchases/purchase.h"
#include "ui/boxes.h"
#include "ui/button.h"

namespace tarvelo {

/// Boxes over a copy of one order line. Whoever shows it acts on its two buttons.
class PurchaseLineEditor : public QWidget {
public:
    PurchaseLineEditor();

    /// Shows the line, with the focus on its description.
    void edit(const PurchaseLine& line);
    /// The line as the boxes now have it.
    const PurchaseLine& line() const { return m_line; }

    Button* aceptar() const { return m_aceptar; }
    Button* cancelar() const { return m_cancelar; }

private:
    void calcu();

    PurchaseLine m_line;
    TextBox* m_descrip = new TextBox(40);
    TextBox* m_size = new TextBox(5);
    MoneyBox* m_cost = new MoneyBox(5, Sign::Signed);
    NumberBox* m_units = new NumberBox(2);
    PercentBox* m_discount = new PercentBox(3);
    MoneyBox* m_total = new MoneyBox(6, Sign::Signed);
    Button* m_aceptar = new Button(faces::Aceptar, Button::Wide);
    Button* m_cancelar = new Button(faces::Cancelar, Button::Wide);
};

} // namespace tarvelo
