#include "pos/frmdesctpv.h"

#include "pos/amount_dialog.h"
#include "ui/boxes.h"

namespace tarvelo {
namespace {

class FrmDescTpv : public AmountDialog {
public:
    FrmDescTpv(QWidget* parent, const QString& heading, Money price, Percent present)
        : AmountDialog(parent, "frmdesctpv", heading), m_price(price)
    {
        auto* gross = new Readout("Precio :");
        gross->setText(price.toString());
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
        setDiscount(Discount(m_percent->value()));
        m_amount->setValue(m_discount.amountOf(m_price));
    }

    void amountTyped()
    {
        if (m_amount->value() > m_price)
            refuse(m_amount, "El Descuento no puede superar el Total");
        setDiscount(Discount(m_amount->value(), m_price));
        m_percent->setValue(m_discount.percent());
    }

    void setDiscount(Discount discount)
    {
        m_discount = discount;
        m_net->setText(discount.netOf(m_price).toString());
    }

    const Money m_price;
    Discount m_discount;
    PercentBox* m_percent = new PercentBox(3);
    MoneyBox* m_amount = new MoneyBox(4);
    Readout* m_net = new Readout("Precio final :", Readout::Total);
};

} // namespace

std::optional<Discount> askLineDiscount(QWidget* parent, Money price, Percent present)
{
    // A returned line's price is negative; the share taken off it is the same.
    return FrmDescTpv(parent, "DESCUENTO PRODUCTO", price.abs(), present).ask();
}

std::optional<Discount> askSaleDiscount(QWidget* parent, Money price)
{
    return FrmDescTpv(parent, "DESCUENTO VENTA", price, {}).ask();
}

} // namespace tarvelo
