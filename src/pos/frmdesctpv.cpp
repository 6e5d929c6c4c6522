#include "pos/frmdesctpv.h"

#include "pos/amount_dialog.h"
#include "ui/boxes.h"

namespace tarvelo {
namespace {

class FrmDescTpv : public AmountDialog {
public:
    FrmDescTpv(QWidget* parent, const QString& heading, const DiscountRule& rule, Percent present)
        : AmountDialog(parent, "frmdesctpv", heading), m_rule(rule)
    {
        auto* gross = new Readout("Precio :");
        gross->setText(rule.price().toString());
        Button* aceptar = aceptarButton();
        for (MaskedBox* box : std::initializer_list<MaskedBox*>{m_percent, m_amount}) {
            box->setLarge();
            takeHotKeysIn(box);
            leadOn(box, aceptar);
        }
        on(m_percent, &QLineEdit::textEdited, [this] { percentTyped(); });
        on(m_amount, &QLineEdit::textEdited, [this] { amountTyped(); });
        setForm(vbox({card(vbox(
                    {gross, evenRow({field("Descuento % :", m_percent), field("Descuento € :", m_amount)}),
                     m_net},
                    theme::Margin))}),
                m_percent, {aceptar, escapeButton(faces::Cancelar)});
        m_percent->setValue(present);
        percentTyped();
        m_percent->setFocus();
    }

    std::optional<Discount> ask() { return exec() == Accepted ? std::optional(m_discount) : std::nullopt; }

private:
    template <class Box>
    void refuse(Box* box, const QString& message)
    {
        warn(this, message);
        box->setValue({});
        box->selectAll();
    }

    void percentTyped()
    {
        if (m_percent->value() > 100_pct)
            refuse(m_percent, "El % Descuento no puede superar el 100%");
        setDiscount(m_rule.at(m_percent->value()));
        m_amount->setValue(m_discount.amount);
    }

    void amountTyped()
    {
        if (m_amount->value() > m_rule.price())
            refuse(m_amount, "El Descuento no puede superar el Total");
        // The box keeps what is typed; the percentage and the net say what will be applied.
        setDiscount(m_rule.off(m_amount->value()));
        m_percent->setValue(m_discount.rate);
    }

    void setDiscount(const Discount& discount)
    {
        m_discount = discount;
        m_net->setText(discount.net.toString());
    }

    const DiscountRule& m_rule;
    Discount m_discount;
    PercentBox* m_percent = new PercentBox(3);
    MoneyBox* m_amount = new MoneyBox(4);
    Readout* m_net = new Readout("Precio final :", Readout::Total);
};

} // namespace

std::optional<Discount> askLineDiscount(QWidget* parent, Money price, Percent present)
{
    // A returned line's price is negative; the share taken off it is the same.
    return FrmDescTpv(parent, "DESCUENTO PRODUCTO", LineDiscount(price.abs()), present).ask();
}

std::optional<Discount> askSaleDiscount(QWidget* parent, const SaleDiscount& discount)
{
    return FrmDescTpv(parent, "DESCUENTO VENTA", discount, {}).ask();
}

} // namespace tarvelo
