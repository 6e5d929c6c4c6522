/*
 * Lists the payments of a purchase and edits them in place, with no copy to confirm. A grid row
 * and an element of m_purchase.payments share one index, on which addBoxes() and gridv() rely.
 * Adding or marking a payment changes the vector first, then showPayments() refills the grid and
 * changed() is emitted. Filling the grid does not touch the buttons, which depend on the totals
 * and are set by refresh().
 */
#include "purchases/payments_panel.h"

#include "purchases/purchase_controls.h"
#include "ui/command_box.h"
#include "ui/focus.h"
#include "ui/layout.h"

#include <QEvent>

namespace tarvelo {
namespace {

enum Column { DateColumn, FormColumn, AmountColumn };

} // namespace

PaymentsPanel::PaymentsPanel(Context& context, Purchase& purchase, CommandBox* commandBox)
    : m_context(context), m_purchase(purchase), m_commandBox(commandBox),
      m_grid(new Table<PurchasePayment>("Pagos", {{"Fecha", &PurchasePayment::fecha, 136},
                                                  {"Forma de Pago", &PurchasePayment::nombre},
                                                  {"Pagado", &PurchasePayment::precio, 160}}))
{
    m_grid->setRed(&PurchasePayment::removed);
    m_grid->setPlaceholder("Todavía no se ha hecho ningún pago");
    setLayout(vbox({card(vbox({grow(m_grid), evenRow({m_nuevo, m_resumen, m_volver})}),
                         "HISTORIAL DE PAGOS REALIZADOS")}));
    connect(m_nuevo, &Button::clicked, this, &PaymentsPanel::addPayment);
    connect(m_grid, &Grid::chosen, m_volver, qOverload<>(&QWidget::setFocus));
    connect(m_grid, &Grid::doubleClicked, this, [this](const QModelIndex& cell) { gridv(cell.row()); });
}

void PaymentsPanel::load(PurchaseMode mode)
{
    m_mode = mode;
    m_paymentForms = paymentForms(m_context.store);
    showPayments();
}

// A payment can be added while anything is pending, even a negative amount: a total of 50 with 55
// paid leaves -5, which is not zero, so the button stays enabled.
void PaymentsPanel::refresh()
{
    const bool browsing = m_mode == PurchaseMode::Browsing;
    const PurchaseTotals totals = m_purchase.calculos();
    m_nuevo->setEnabled(!browsing && !totals.pendiente.isZero());
    m_resumen->setEnabled(browsing && !totals.pagado.isZero());
}

void PaymentsPanel::showPayments()
{
    m_grid->setRows(m_purchase.payments);
    if (m_mode != PurchaseMode::Entering)
        return;
    // A payment marked as removed gets no boxes: it shows as a plain red row until it is
    // recovered.
    for (int index = 0; index < std::ssize(m_purchase.payments); ++index) {
        if (!m_grid->at(index).removed)
            addBoxes(index);
    }
}

/// Lays boxes over the cells of a payment. They last until the list is filled again.
void PaymentsPanel::addBoxes(int index)
{
    // Looks the payment up at each use instead of keeping a reference, because adding a payment
    // can make the vector move its elements.
    const auto payment = [this, index]() -> PurchasePayment& {
        return m_purchase.payments.at(size_t(index));
    };
    auto* date = new DateBox;
    auto* form = new ChoiceBox;
    auto* amount = new MoneyBox(6, Sign::Signed);
    date->setValue(payment().fecha);
    offerPaymentForms(form, m_paymentForms, payment().nombre);
    amount->setValue(payment().precio);

    // A half-typed date is not stored. The payment keeps its last valid date, and editingFinished
    // puts that one back into the box.
    connect(date, &QLineEdit::textEdited, this, [=] {
        if (date->value().isValid())
            payment().fecha = date->value();
    });
    connect(date, &QLineEdit::editingFinished, this, [=] {
        // A box that loses the focus by being hidden may have lost its payment too.
        if (date->isVisible())
            date->setValue(payment().fecha);
    });
    connect(form, &QComboBox::activated, this, [=] { payment().nombre = form->currentText(); });
    // Of the three boxes this one alone emits changed(), because the totals depend on the amount
    // and not on the date or the form.
    connect(amount, &QLineEdit::textEdited, this, [=, this] {
        payment().precio = amount->value();
        Q_EMIT changed();
    });

    const std::array<QWidget*, 3> boxes{date, form, amount};
    // The values of Column serve both as grid columns and as positions in `boxes`, so the array
    // must keep the order of the enum.
    for (const Column column : {DateColumn, FormColumn, AmountColumn}) {
        QWidget* box = boxes[column];
        box->setAccessibleName(m_grid->model()->headerData(column, Qt::Horizontal).toString());
        m_grid->setIndexWidget(m_grid->model()->index(index, column), box);
        box->installEventFilter(this);
    }
}

/// Of the boxes in the list: a double click goes to their row, and the amount leads to the command box.
bool PaymentsPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The cell is found from where the box lies, as index widgets are placed in the coordinates
    // that indexAt() takes.
    const auto cell = [&] { return m_grid->indexAt(static_cast<QWidget*>(watched)->geometry().center()); };
    if (event->type() == QEvent::MouseButtonDblClick)
        gridv(cell().row());
    else if (leavesBox(event) && cell().column() == AmountColumn)
        m_commandBox->reset();
    else
        return QWidget::eventFilter(watched, event);
    return true;
}

void PaymentsPanel::addPayment()
{
    // The focus leaves the boxes before showPayments() replaces them.
    m_commandBox->reset();
    m_purchase.addPayment(m_context.desktop.today());
    showPayments();
    m_grid->scrollToBottom();
    Q_EMIT changed();
}

// Marks the payment of that row as removed, or recovers it if it was marked. Nothing is erased
// from the vector, so the indexes of the other rows stay valid.
void PaymentsPanel::gridv(int index)
{
    if (m_mode == PurchaseMode::Browsing)
        return;
    m_volver->setFocus();
    PurchasePayment& payment = m_purchase.payments.at(size_t(index));
    payment.removed = !payment.removed;
    showPayments();
    Q_EMIT changed();
}

} // namespace tarvelo
