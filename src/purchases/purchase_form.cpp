/*
 * Shows the header and totals of a purchase and writes the user's choices straight into it. load()
 * sets what can be edited and fills the header, while showTotals() fills the figures and has to be
 * called whenever lines, payments or the rate change. Most controls run their action through on(),
 * and the actions that change the purchase end by resetting the command box. The VAT amount and
 * the list of rates take turns in the same place.
 */
#include "purchases/purchase_form.h"

#include "core/dates.h"
#include "documents/list_parts.h"
#include "masters/frmproveedor.h"
#include "masters/supplier.h"
#include "purchases/purchase_controls.h"
#include "staff/frmempleados.h"
#include "ui/calendario.h"

namespace tarvelo {

// Runs the action inside the screen's attempt(). The lambda takes no arguments, so signals that
// carry some, such as clicked(bool) and activated(int), can use it too.
template <class Sender, class Signal>
void PurchaseForm::on(Sender* sender, Signal signal, void (PurchaseForm::*action)())
{
    connect(sender, signal, this, [this, action] { m_screen.attempt([&] { (this->*action)(); }); });
}

// Members are initialised in the order the class declares them, so m_top and m_side must stay
// declared after the controls that their cards lay out.
PurchaseForm::PurchaseForm(Screen& screen, Context& context, Purchase& purchase, CommandBox* commandBox)
    : QObject(&screen), m_screen(screen), m_context(context), m_purchase(purchase), m_commandBox(commandBox),
      m_invoiceDate(new PressBox(10)), m_paymentForm(new ReturningList), m_vat(new PressBox(11)),
      m_vatList(new ReturningList), m_top(topCard()), m_side(group(vbox({invoiceCard(), grow(totalsCard())})))
{
    m_nif->setReadOnly(true);
    m_nif->setFocusPolicy(Qt::NoFocus);

    on(m_supplierButton, &Button::clicked, &PurchaseForm::pressSupplier);
    on(m_employeeButton, &Button::clicked, &PurchaseForm::chooseEmployee);
    on(m_invoiceDate, &PressBox::pressed, &PurchaseForm::chooseInvoiceDate);
    on(m_paymentForm, &QComboBox::activated, &PurchaseForm::choosePaymentForm);
    // Both signals are needed: activated also comes from a choice made by key with the list
    // closed, and left from Tab or from closing without a choice. When both come, the same value
    // is stored twice, which changes nothing.
    on(m_paymentForm, &ReturningList::left, &PurchaseForm::choosePaymentForm);
    on(m_vat, &PressBox::pressed, &PurchaseForm::openVatList);
    on(m_vatList, &ReturningList::left, &PurchaseForm::leaveVatList);
    connect(m_invoice, &QLineEdit::textEdited, this, [this] { m_purchase.numFact = m_invoice->value(); });
    connect(m_invoice, &QLineEdit::returnPressed, m_commandBox, &CommandBox::reset);
}

QWidget* PurchaseForm::topCard()
{
    return card(
        hbox({field("N.I.F :", m_nif), grow(pickedField("Nombre :", m_supplierName, m_supplierButton), 2),
              grow(pickedField("Empleado :", m_employeeName, m_employeeButton))},
             theme::Margin));
}

QWidget* PurchaseForm::invoiceCard()
{
    return card(
        vbox({field("Nº Factura :", m_invoice),
              hbox({field("Fª Factura :", m_invoiceDate), grow(field("Forma de Pago :", m_paymentForm))})}));
}

QWidget* PurchaseForm::totalsCard()
{
    m_vat->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_vatList->setMinimumContentsLength(8);
    // Hidden until openVatList() swaps it with m_vat. Both carry the same accessible name because
    // they stand for one field.
    m_vatList->hide();
    for (QWidget* control : {static_cast<QWidget*>(m_vat), static_cast<QWidget*>(m_vatList)})
        control->setAccessibleName("Iva :");
    return card(vbox({m_subtotal, m_descuento, m_base,
                      hbox({label("Iva :", Look::Caption), m_vatRate, spacer(), m_vat, m_vatList}), spacer(),
                      m_total, m_pagado, m_pendiente}));
}

QWidget* PurchaseForm::paymentFormList() const
{
    return m_paymentForm;
}

void PurchaseForm::load(bool editing)
{
    m_editing = editing;
    // Read-only also stops a PressBox from emitting pressed(), so neither the calendar nor the
    // list of rates opens outside editing.
    for (QLineEdit* box : std::array<QLineEdit*, 3>{m_invoice, m_invoiceDate, m_vat}) {
        box->setReadOnly(!editing);
        box->setFocusPolicy(editing ? Qt::StrongFocus : Qt::NoFocus);
    }
    m_paymentForm->setEnabled(editing);
    m_employeeButton->setEnabled(editing);
    // While editing, the button works by mouse but is skipped by Tab; otherwise Tab can reach it
    // to open the supplier's record.
    m_supplierButton->setFocusPolicy(editing ? Qt::NoFocus : Qt::TabFocus);
    // With no purchase on screen, number 0 and not editing, the box stays empty instead of showing
    // the "0" of NoInvoice.
    m_invoice->setValue(editing || m_purchase.number ? m_purchase.numFact : QString());
    m_invoiceDate->setText(formatDate(m_purchase.fechFact));
    showParties();
}

// Reads the names again from the store, since the purchase holds only codes. A supplier that is
// not found leaves its boxes empty and, outside editing, the button disabled.
void PurchaseForm::showParties()
{
    const Supplier supplier = readSupplier(m_context.store, m_purchase.supplier).value_or(Supplier{});
    m_nif->setValue(supplier.nif);
    m_supplierName->setValue(supplier.nomb);
    m_supplierButton->setEnabled(m_editing || !supplier.nif.isEmpty());
    m_employeeName->setValue(employeeName(m_context.store, m_purchase.employee));
    offerPaymentForms(m_paymentForm, paymentForms(m_context.store), m_purchase.forpag);
}

void PurchaseForm::showTotals()
{
    const PurchaseTotals totals = m_purchase.calculos();
    m_subtotal->setText(totals.subtotal.toString());
    m_descuento->setText(totals.descuento.toString());
    m_base->setText(totals.base.toString());
    // The rate stays blank in the same case as the invoice number in load().
    m_vatRate->setText(m_editing || m_purchase.number ? m_purchase.iva.toShortString() + " %" : QString());
    m_vat->setText(totals.ivat.toString());
    m_total->setText(totals.total.toString());
    m_pagado->setText(totals.pagado.toString());
    m_pendiente->setText(totals.pendiente.toString());
}

void PurchaseForm::pressSupplier()
{
    if (!m_editing) {
        viewSupplier(m_context, &m_screen, m_purchase.supplier);
        return;
    }
    // With nothing picked, the code 0 is looked up. Supplier and payment form change together, and
    // only if a record is read, so the new supplier's form replaces the one chosen before.
    const std::optional<SupplierCode> chosen = pickSupplier(m_context, &m_screen);
    if (const std::optional<Supplier> supplier =
            readSupplier(m_context.store, chosen.value_or(SupplierCode()))) {
        m_purchase.supplier = supplier->code;
        m_purchase.forpag = supplier->pagnombre;
    }
    showParties();
    m_commandBox->reset();
}

void PurchaseForm::chooseEmployee()
{
    // Closing the picker without a choice keeps the current employee.
    m_purchase.employee = pickEmployee(m_context, &m_screen).value_or(m_purchase.employee);
    showParties();
    m_commandBox->reset();
}

void PurchaseForm::chooseInvoiceDate()
{
    m_purchase.fechFact = calendario(m_context, m_invoiceDate);
    m_invoiceDate->setText(formatDate(m_purchase.fechFact));
    m_commandBox->reset();
}

void PurchaseForm::choosePaymentForm()
{
    m_purchase.forpag = m_paymentForm->currentText();
    m_commandBox->reset();
}

void PurchaseForm::openVatList()
{
    // The rates are kept in the member because leaveVatList() finds the chosen one by its position
    // in the list. With no rates the amount stays in view.
    m_vatRates = vatRates(m_context.store);
    if (m_vatRates.empty())
        return;
    QStringList names;
    for (const VatRate& rate : m_vatRates)
        names << rate.name;
    m_vatList->setEntries(names);
    m_vatList->selectName(m_purchase.nomiva);
    // The list takes the focus before m_vat is hidden, as hiding a focused widget makes Qt pass
    // the focus on to another. The layout is activated at once so that the popup opens from the
    // list's final place.
    m_vatList->show();
    m_vatList->setFocus();
    m_vat->hide();
    m_vatList->parentWidget()->layout()->activate();
    m_vatList->showPopup();
}

void PurchaseForm::leaveVatList()
{
    // With no current entry, the purchase keeps its rate. The lines keep the iva they were added
    // with, while calculos() uses the new one.
    if (const int chosen = m_vatList->currentIndex(); chosen >= 0) {
        m_purchase.nomiva = m_vatRates.at(size_t(chosen)).name;
        m_purchase.iva = m_vatRates.at(size_t(chosen)).value;
    }
    // The focus moves away before the list is hidden, for the same reason as in openVatList().
    m_commandBox->reset();
    m_vatList->hide();
    m_vat->show();
    Q_EMIT vatChanged();
}

} // namespace tarvelo
