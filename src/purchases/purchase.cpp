/*
 * Keeps the rules and the arithmetic of a purchase in memory. Nothing is summed in advance:
 * calculos() goes through the lines and payments at each call, so a total follows any change at
 * once. Lines are added at the end and removal only marks them, so the positions returned here
 * stay valid through these methods.
 */
#include "purchases/purchase.h"

namespace tarvelo {

void PurchaseLine::eliminar()
{
    if (isPending() && unid > 1)
        --unid;
    else
        removed = !removed;
}

// Three units at 10.00 with a 10% discount give a subtotal of 30.00, a base of 27.00 and a
// descuento of 3.00. At 21% the VAT is 5.67 and the total 32.67; with 20.00 paid, 12.67 is
// pending. VAT is taken once on the whole base at the purchase's rate, not line by line.
PurchaseTotals Purchase::calculos() const
{
    PurchaseTotals totals;
    for (const PurchaseLine& line : lines) {
        if (!line.removed) {
            totals.subtotal += line.precio * line.unid;
            totals.base += line.total();
        }
    }
    for (const PurchasePayment& payment : payments) {
        if (!payment.removed)
            totals.pagado += payment.precio;
    }
    totals.descuento = totals.subtotal - totals.base;
    totals.ivat = totals.base.share(iva);
    totals.total = totals.base + totals.ivat;
    totals.pendiente = totals.total - totals.pagado;
    return totals;
}

bool Purchase::hasPendingLines() const
{
    return std::ranges::any_of(lines, &PurchaseLine::isPending);
}

std::optional<size_t> Purchase::positionOf(PurchaseLineKey key) const
{
    const auto line = std::ranges::find(lines, key, &PurchaseLine::key);
    return line == lines.end() ? std::nullopt : std::optional(size_t(line - lines.begin()));
}

size_t Purchase::addUnit(const Pick& pick, QDate today)
{
    const auto same = std::ranges::find_if(lines, [&](const PurchaseLine& line) {
        return line.isPending() && !line.precio.isNegative()
               && pick.matches(line.article, line.descrip, line.numtall);
    });
    if (same != lines.end()) {
        ++same->unid;
        return size_t(same - lines.begin());
    }
    // The pick's cost includes VAT and the line's does not: 12.10 at 21% is held as 10.00.
    lines.push_back({.fecha = today,
                     .article = pick.article,
                     .coFisic = pick.codFisic,
                     .descrip = pick.descrip,
                     .numtall = pick.size.value_or("-----"),
                     .precio = calculosc(pick.coste),
                     .iva = iva});
    return lines.size() - 1;
}

size_t Purchase::addFreeLine(QDate today)
{
    lines.push_back({.fecha = today, .iva = iva});
    return lines.size() - 1;
}

void Purchase::closeAllLines()
{
    for (PurchaseLine& line : lines)
        line.cerrado |= !line.removed;
}

// The amount is worked out before the payment joins the list, so it does not count itself. On an
// overpaid purchase it is negative.
void Purchase::addPayment(QDate today)
{
    payments.push_back({.fecha = today, .precio = calculos().pendiente});
}

} // namespace tarvelo
