#include "purchases/purchase_line_editor.h"

#include "ui/command_box.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/number_pad.h"

namespace tarvelo {
namespace {

constexpr int SizeWidth = 72;
constexpr int Spacing = 12;

} // namespace

PurchaseLineEditor::PurchaseLineEditor()
{
    for (QLineEdit* box : std::array<QLineEdit*, 2>{m_size, m_total}) {
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
    }
    // It stands in the screen's side column, so the lines keep their room while one is edited. The figures
    // stand beside the keys of the till's line editor, which type into the units unless a box has the focus;
    // the total takes the whole width, as the largest of them.
    m_size->setFixedWidth(SizeWidth);
    QWidget* figures =
        group(vbox({field("Coste", m_cost), field("U", m_units), field("%Dto", m_discount), spacer()}));
    setLayout(vbox({card(
        vbox({hbox({grow(field("Descripción", m_descrip)), field("T/N", m_size)}),
              grow(hbox({grow(figures, 5), grow(numberPad(m_units, PadKeys::Narrow), 6)}, theme::Margin)),
              field("Total", m_total), evenRow({m_aceptar, m_cancelar})},
             Spacing))}));
    // Enter goes from box to box in this order, as the boxes read.
    setTabOrder(m_descrip, m_cost);
    setTabOrder(m_cost, m_units);
    setTabOrder(m_units, m_discount);

    connect(m_descrip, &QLineEdit::textEdited, this, [this] { m_line.descrip = m_descrip->value(); });
    for (QLineEdit* box : std::array<QLineEdit*, 3>{m_cost, m_units, m_discount})
        connect(box, &QLineEdit::textEdited, this, &PurchaseLineEditor::calcu);
    for (QLineEdit* box : std::array<QLineEdit*, 4>{m_descrip, m_cost, m_units, m_discount})
        connect(box, &QLineEdit::returnPressed, this, &PurchaseLineEditor::focusNextChild);
    cancelOnScan(this, m_cancelar);
}

void PurchaseLineEditor::edit(const PurchaseLine& line)
{
    m_line = line;
    m_descrip->setValue(line.descrip);
    m_size->setValue(line.numtall);
    m_cost->setValue(line.precio);
    m_units->setValue(line.unid);
    m_discount->setValue(line.dto);
    m_total->setValue(line.total());
    show();
    m_descrip->setFocus();
}

void PurchaseLineEditor::calcu()
{
    const bool excessive = m_discount->value() > 100_pct;
    if (excessive)
        inform(this, "El % Descuento del Producto no puede superar el 100%");
    if (excessive || m_cost->value().isZero()) {
        m_discount->setValue({});
        if (window()->focusWidget() == m_discount)
            m_discount->selectAll();
    }
    m_line.precio = m_cost->value();
    m_line.unid = m_units->value();
    m_line.dto = m_discount->value();
    m_total->setValue(m_line.total());
}

} // namespace tarvelo
