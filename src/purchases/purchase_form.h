#pragma once

#include "purchases/purchase.h"
#include "ui/command_box.h"
#include "ui/context.h"
#include "ui/controls.h"
#include "ui/screen.h"

namespace tarvelo {

class PressBox;
class ReturningList;

/// The header fields and the totals of the purchase screen. What the user enters goes into the purchase at
/// once, and the focus goes back to the command box.
class PurchaseForm : public QObject {
    Q_OBJECT

public:
    PurchaseForm(Screen& screen, Context& context, Purchase& purchase, CommandBox* commandBox);

    /// The screen lays these out: supplier and employee across the top, invoice and totals at the side.
    QWidget* top() const { return m_top; }
    QWidget* side() const { return m_side; }
    QWidget* paymentFormList() const;

    /// Shows another purchase, or the same one in another state.
    void load(bool editing);
    void showTotals();
    /// Takes away the way to the supplier's record until the next load().
    void lockSupplier() { m_supplierButton->setEnabled(false); }

Q_SIGNALS:
    void vatChanged();

private:
    template <class Sender, class Signal>
    void on(Sender* sender, Signal signal, void (PurchaseForm::*action)());
    QWidget* topCard();
    QWidget* invoiceCard();
    QWidget* totalsCard();
    void showParties();

    void pressSupplier();
    void chooseEmployee();
    void chooseInvoiceDate();
    void choosePaymentForm();
    void openVatList();
    void leaveVatList();

    Screen& m_screen;
    Context& m_context;
    Purchase& m_purchase;
    CommandBox* m_commandBox;
    bool m_editing = false;
    std::vector<VatRate> m_vatRates;

    Button* m_supplierButton = new Button({{}, "truck", "PROVEEDOR"});
    TextBox* m_nif = new TextBox(10);
    TextBox* m_supplierName = new TextBox(40);
    TextBox* m_invoice = new TextBox(17);
    PressBox* m_invoiceDate;
    ReturningList* m_paymentForm;
    Button* m_employeeButton = new Button({{}, "person", "EMPLEADO"});
    TextBox* m_employeeName = new TextBox(12);
    Readout* m_subtotal = new Readout("Subtotal :");
    Readout* m_descuento = new Readout("Desc. :");
    Readout* m_base = new Readout("Base :");
    QLabel* m_vatRate = label({}, Look::Caption);
    PressBox* m_vat;
    ReturningList* m_vatList;
    Readout* m_total = new Readout("TOTAL :", Readout::Total);
    Readout* m_pagado = new Readout("PAGADO :");
    Readout* m_pendiente = new Readout("PENDIENTE :");
    QWidget* m_top;
    QWidget* m_side;
};

} // namespace tarvelo
