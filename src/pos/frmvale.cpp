#include "pos/frmvale.h"

#include "pos/amount_dialog.h"
#include "pos/ticket_printing.h"
#include "ui/boxes.h"

namespace tarvelo {
namespace {

class FrmVale : public AmountDialog {
public:
    FrmVale(Context& context, QWidget* parent)
        : AmountDialog(parent, "frmvale", "VALE DESCUENTO"), m_context(context)
    {
        m_value->setLarge();
        m_value->setValue({});
        takeHotKeysIn(m_value);
        QLabel* euro = label("€", Look::Total);
        QHBoxLayout* value = hbox({grow(field("Valor del Vale :", m_value)), euro});
        value->setAlignment(euro, Qt::AlignBottom);
        QLabel* hint = label("CONTADO y TARJETA imprimen el vale y lo cobran.\n"
                             "VALE solo lo imprime, sin registrar ninguna venta.",
                             Look::Caption);
        setForm(vbox({card(vbox({spacer(), value, hint, spacer()}, theme::Margin))}), m_value,
                {button(faces::Contado, [this] { issue(PaymentWay::Contado); })->setMain(),
                 button(faces::Tarjeta, [this] { issue(PaymentWay::Tarjeta); }),
                 button(faces::Vale, [this] { issue(std::nullopt); }), escapeButton()});
        m_value->setFocus();
    }

    const std::optional<SoldVoucher>& sold() const { return m_sold; }

private:
    void issue(std::optional<PaymentWay> paidBy)
    {
        const Money amount = m_value->value();
        if (!require(!amount.isZero(), m_value, "Introduzca el Valor del Vale de Descuento", 4000ms))
            return;
        printVoucher(m_context, this, amount);
        if (paidBy)
            m_sold = {amount, *paidBy};
        accept();
    }

    Context& m_context;
    MoneyBox* m_value = new MoneyBox(4);
    std::optional<SoldVoucher> m_sold;
};

} // namespace

std::optional<SoldVoucher> askVoucher(Context& context, QWidget* parent)
{
    FrmVale dialog(context, parent);
    dialog.exec();
    return dialog.sold();
}

} // namespace tarvelo
