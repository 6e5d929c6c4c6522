#include "pos/sale.h"

#include "core/dates.h"

namespace tarvelo {
namespace {

Line voucherLine(Money amount, QDate date)
{
    return {.fecha = date, .descrip = "VALE DESCUENTO", .precio = amount, .prefin = amount};
}

} // namespace

Payment Payment::inCash(Money given, Money due)
{
    return {PaymentWay::Contado, given, std::max(given - due, Money())};
}

Money Payment::missing(Money due) const
{
    return std::max(due - entregado, Money());
}

QString Sale::estado() const
{
    return cobrado ? "COBRADO" : "PENDIENTE";
}

void Sale::startAt(const QDateTime& now)
{
    if (number || !lines.empty())
        return;
    fecha = now.date();
    hora = formatTime(now.time());
}

void Sale::calculos()
{
    base = sumOf(lines, &Line::prefin);
    des = base - sumOf(lines, &Line::precio);
    pendiente = total() - pagado;
}

void Sale::collect(const Payment& payment)
{
    // Collecting nothing more must not replace the record of how the sale was paid.
    if (!cobrado || !pendiente.isZero()) {
        fpago = payment.way == PaymentWay::Tarjeta ? "TARJETA" : "CONTADO";
        entregado = payment.entregado;
        devuelto = payment.devuelto;
    }
    if (payment.way == PaymentWay::Vale) {
        lines.push_back(voucherLine(-pendiente, fecha));
        calculos();
    }
    pagado += std::exchange(pendiente, {});
    cobrado = true;
    for (Line& line : lines) {
        if (!std::exchange(line.pago, true))
            line.tipPago = fpago;
    }
}

void Sale::sellVoucher(Money amount, PaymentWay way, const QDateTime& now)
{
    startAt(now);
    lines.push_back(voucherLine(amount, fecha));
    calculos();
    collect({way});
}

void Sale::reduce(Percent reduction)
{
    const bool settled = pendiente.isZero();
    for (Line& line : lines) {
        line.precio = reducedPrice(line.precio, reduction);
        line.prefin = reducedPrice(line.prefin, reduction);
    }
    calculos();
    if (!cobrado)
        return;
    // What was collected is what the collected lines now come to; lines added to the sale since are still
    // owed.
    if (settled) {
        pagado = total();
    } else {
        Lines collected;
        std::ranges::copy_if(lines, std::back_inserter(collected), &Line::pago);
        pagado = sumOf(collected, &Line::precio);
    }
    pendiente = total() - pagado;
    // A refund, or a voucher that was sold, records nothing handed over.
    if (entregado.isZero())
        return;
    if (fpago == "TARJETA")
        entregado = pagado;
    devuelto = std::max(entregado - pagado, Money());
}

} // namespace tarvelo
