#pragma once

#include "picking/pick.h"

namespace tarvelo {

using PurchaseLineKey = Code<struct PurchaseLineTag>;
using PurchasePaymentKey = Code<struct PurchasePaymentTag>;

/// One article and size ordered. With no member given it is the free line, "VARIOS".
struct PurchaseLine {
    /// 0 until the line is stored.
    PurchaseLineKey key;
    QDate fecha;
    std::optional<ArticleKey> article;
    QString coFisic = "0";
    QString descrip = "VARIOS";
    QString numtall = "----";
    int unid = 1;
    /// The unit cost without VAT. A negative one returns the goods to the supplier.
    Money precio;
    Percent dto;
    /// The purchase's rate when the line was added.
    Percent iva;
    /// Received: the next save puts it into stock, and it never opens or changes again.
    bool cerrado = false;
    /// Marked for removal: it counts in no total and the next save purges it.
    bool removed = false;

    Money total() const { return (precio * unid).less(dto); }
    /// "ABIERTO" or "CERRADO".
    QString estado() const { return cerrado ? "CERRADO" : "ABIERTO"; }
    bool isPending() const { return !cerrado && !removed; }

    /// The delete button: takes a unit off an open line that has several, or else marks or recovers it.
    void eliminar();

    friend bool operator==(const PurchaseLine&, const PurchaseLine&) = default;
};

struct PurchasePayment {
    /// 0 until the payment is stored.
    PurchasePaymentKey key;
    QDate fecha;
    /// The payment form.
    QString nombre = "CONTADO";
    Money precio;
    bool removed = false;

    friend bool operator==(const PurchasePayment&, const PurchasePayment&) = default;
};

struct PurchaseTotals {
    Money subtotal;
    Money descuento;
    Money base;
    Money ivat;
    Money total;
    Money pagado;
    Money pendiente;

    /// An overpaid purchase is still "PENDIENTE".
    QString estado() const { return pendiente.isZero() ? "PAGADO" : "PENDIENTE"; }
};

/// An order to a supplier, the record of its invoice and the account of what was paid, all in one.
struct Purchase {
    /// The invoice number until there is an invoice.
    static inline const QString NoInvoice = "0";

    /// 0 until the purchase is stored.
    PurchaseNumber number;
    QDate fechCom;
    QString numFact = NoInvoice;
    QDate fechFact;
    EmployeeCode employee;
    SupplierCode supplier;
    /// The payment form.
    QString forpag;
    /// The name and the percentage of the VAT rate.
    QString nomiva;
    Percent iva;
    std::vector<PurchaseLine> lines;
    std::vector<PurchasePayment> payments;

    PurchaseTotals calculos() const;
    bool isInvoiced() const { return !numFact.isEmpty() && numFact != NoInvoice; }
    bool isPaidByTransfer() const { return forpag == "TRANSFERENCIA" || forpag == "TRANSFERIR"; }
    bool hasPendingLines() const;
    /// Where a stored line is among the lines.
    std::optional<size_t> positionOf(PurchaseLineKey key) const;

    /// An article's cost, which includes VAT, as a line holds it.
    Money calculosc(Money cost) const { return cost.netOf(iva); }
    /// Orders the unit on the first pending line of the same goods that is no return, or else on a new
    /// line. Like addFreeLine, it returns the line's position.
    size_t addUnit(const Pick& pick, QDate today);
    size_t addFreeLine(QDate today);
    void closeAllLines();
    /// Adds a cash payment of all that is pending.
    void addPayment(QDate today);

    friend bool operator==(const Purchase&, const Purchase&) = default;
};

} // namespace tarvelo
