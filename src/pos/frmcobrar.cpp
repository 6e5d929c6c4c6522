#include "pos/frmcobrar.h"

#include "pos/amount_dialog.h"
#include "ui/boxes.h"
#include "ui/focus.h"

namespace tarvelo {
namespace {

/// A row for each way of paying, over the amount due, the change and what is missing.
class PaymentDialog : public AmountDialog {
public:
    std::optional<Payment> ask() { return exec() == Accepted ? std::optional(m_payment) : std::nullopt; }

protected:
    PaymentDialog(QWidget* parent, const QString& name, Money due)
        : AmountDialog(parent, name, "COBRAR"), m_due(due)
    {
        // A scan begun as it closes must find the keyboard at the till still.
        showWithoutKeyboard(WidgetFocus::Here);
    }

    /// Returns the way's box, which only shows its amount.
    MoneyBox* addWay(PaymentWay way, const Face& face)
    {
        Button* chooser = button(face, [this, way] { choose(way); });
        chooser->setCheckable(true);
        chooser->setFixedWidth(128);
        auto* box = new MoneyBox(4);
        box->setAccessibleName("Importe " + chooser->caption());
        box->setLarge();
        box->setFixedHeight(chooser->sizeHint().height());
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        Button* borrar = button({"BORRAR", "eraser"}, [this, box] { clear(box); });
        borrar->setFixedWidth(80);
        m_rows->addLayout(hbox({chooser, grow(box), borrar}));
        m_ways.push_back({way, chooser, box});
        return box;
    }

    void layOut(MoneyBox* typedBox)
    {
        auto* due = new Readout("TOTAL :", Readout::Total);
        due->setText(m_due.toString());
        QLabel* instruction = label("SELECCIONA EL SISTEMA DE COBRO PULSANDO EN EL BOTÓN O INTRODUCE\n"
                                    "LA CANTIDAD A COBRAR EN LA CASILLA CORRESPONDIENTE.",
                                    Look::Caption);
        setForm(vbox({card(vbox({due})), instruction, m_rows, card(vbox({m_change, m_missing}))}, 12),
                typedBox, {m_aceptar, escapeButton(faces::Cancelar)});
    }

    /// Shows `amount` in the box of the payment's way, and 0 in the others.
    void showPayment(const Payment& payment, Money amount)
    {
        for (const Way& each : m_ways)
            each.box->setValue(each.way == payment.way ? amount : Money());
        setPayment(payment);
    }

    /// The same for a payment typed into `typed`, which keeps what it holds: the other boxes show 0.
    void showTyped(const Payment& payment, MoneyBox* typed)
    {
        for (const Way& each : m_ways) {
            if (each.box != typed)
                each.box->setValue(Money());
        }
        setPayment(payment);
    }

    void setPayment(const Payment& payment)
    {
        m_payment = payment;
        for (const Way& each : m_ways)
            each.chooser->setChecked(each.way == payment.way);
        m_change->setText(payment.devuelto.toString());
        m_missing->setText(payment.missing(m_due).toString());
    }

    virtual void choose(PaymentWay way) = 0;
    virtual void clear(MoneyBox* box) { box->setValue({}); }

    const Money m_due;
    Button* m_aceptar = aceptarButton([this] { aceptar(); });

private:
    struct Way {
        PaymentWay way;
        Button* chooser;
        MoneyBox* box;
    };

    void aceptar()
    {
        if (m_payment.missing(m_due).isZero())
            accept();
        else
            inform(this, "NO SE HA REALIZADO EL PAGO, EL IMPORTE A PAGAR ES MENOR QUE EL IMPORTE PENDIENTE");
    }

    Payment m_payment;
    std::vector<Way> m_ways;
    QVBoxLayout* m_rows = vbox({});
    Readout* m_change = new Readout("CAMBIO :", Readout::Total);
    Readout* m_missing = new Readout("IMPORTE PENDIENTE :");
};

class FrmCobrar : public PaymentDialog {
public:
    FrmCobrar(QWidget* parent, Money due) : PaymentDialog(parent, "frmcobrar", due)
    {
        addWay(PaymentWay::Tarjeta, faces::Tarjeta);
        m_cash->setReadOnly(false);
        m_cash->setFocusPolicy(Qt::StrongFocus);
        layOut(m_cash);
        setTabOrder(m_cash, m_aceptar);
        leadOn(m_cash, m_aceptar);
        takeHotKeysIn(m_cash);
        on(m_cash, &QLineEdit::textEdited,
           [this] { showTyped(Payment::inCash(m_cash->value(), m_due), m_cash); });
        whenEntered(m_cash, [this] { takeCash(m_cash->value()); });
        takeCash(due);
    }

private:
    void choose(PaymentWay way) override
    {
        if (way == PaymentWay::Contado) {
            takeCash(m_due);
        } else {
            m_aceptar->setFocus();
            showPayment({way, m_due}, m_due);
        }
    }

    void clear(MoneyBox* box) override
    {
        if (box == m_cash)
            takeCash({});
        else
            PaymentDialog::clear(box);
    }

    void takeCash(Money given)
    {
        showPayment(Payment::inCash(given, m_due), given);
        m_cash->setFocus();
        m_cash->selectAll();
    }

    MoneyBox* m_cash = addWay(PaymentWay::Contado, faces::Contado);
};

class FrmCobrDev : public PaymentDialog {
public:
    FrmCobrDev(QWidget* parent, Money due) : PaymentDialog(parent, "frmcobrdev", due)
    {
        addWay(PaymentWay::Vale, {"&VALE", "ticket-perforated"});
        addWay(PaymentWay::Contado, faces::Contado);
        addWay(PaymentWay::Tarjeta, faces::Tarjeta);
        layOut(nullptr);
        FrmCobrDev::choose(PaymentWay::Vale);
    }

private:
    /// Every way settles the whole refund. Cash and card pay the amount due out of the till, so they
    /// show it negative; a voucher is worth the refund and becomes a line of the sale, so it shows that.
    void choose(PaymentWay way) override
    {
        showPayment({way}, way == PaymentWay::Vale ? m_due.abs() : m_due);
        m_aceptar->setFocus();
    }
};

} // namespace

std::optional<Payment> askPayment(QWidget* parent, Money due)
{
    return due.isNegative() ? FrmCobrDev(parent, due).ask() : FrmCobrar(parent, due).ask();
}

} // namespace tarvelo
