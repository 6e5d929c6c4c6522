#pragma once

#include "stock/line.h"

#include <QDateTime>

namespace tarvelo {

/// Only a refund can be settled with a voucher.
enum class PaymentWay { Contado, Tarjeta, Vale };

struct Payment {
    PaymentWay way = PaymentWay::Contado;
    Money entregado;
    /// The change.
    Money devuelto;

    /// Cash handed over for an amount due; with too little there is no change.
    static Payment inCash(Money given, Money due);
    /// What is still to be handed over.
    Money missing(Money due) const;
};

/// A unit price lowered by `reduction`, as a rewrite of the ticket listing lowers the price of each line by
/// itself.
constexpr Money reducedPrice(Money price, Percent reduction)
{
    return price.less(reduction);
}

/// A ticket: its header and its lines.
struct Sale {
    /// 0 until the first save.
    SaleNumber number;
    /// When its first line was added; empty until then.
    QDate fecha;
    QString hora;
    EmployeeCode employee;
    Percent iva;
    /// Before the discounts, VAT included.
    Money base;
    Money des;
    Money pagado;
    Money pendiente;
    bool cobrado = false;
    QString fpago = "PENDIENTE";
    Money entregado;
    Money devuelto;
    QString obsreco;
    /// The total before the ticket listing first rewrote the amounts, if it ever did.
    std::optional<Money> originalTotal;
    Lines lines;

    Money total() const { return base - des; }
    /// "COBRADO" or "PENDIENTE".
    QString estado() const;

    /// A new sale is dated by its first line: until it has one, takes this moment as its date and time.
    void startAt(const QDateTime& now);
    /// Brings the totals in step with the lines.
    void calculos();
    /// Settles all that is pending. A refund given as a voucher adds the voucher's line and counts as cash.
    void collect(const Payment& payment);
    /// Adds a voucher that the customer buys, and collects it.
    void sellVoucher(Money amount, PaymentWay way, const QDateTime& now);
    /// Lowers the unit prices of every line by `reduction`, each rounded to the cent by itself, and brings
    /// the totals and the payment in step with them: what was collected is what the collected lines now come
    /// to, a card is charged that, cash handed over gives more change, and where nothing was handed over
    /// nothing is given back. What was added since the sale was collected stays owed.
    void reduce(Percent reduction);

    friend bool operator==(const Sale&, const Sale&) = default;
};

} // namespace tarvelo
