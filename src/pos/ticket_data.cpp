#include "pos/ticket_data.h"

#include "core/dates.h"
#include "data/lookups.h"
#include "data/settings.h"

namespace tarvelo {
namespace {

QString flag(bool set)
{
    return set ? "1" : "";
}

ReportValues footerValues(Store& store, QDate day)
{
    const Tpv tpv = readTpv(store);
    const bool christmas = (day.month() == 12 && day.day() >= 15) || (day.month() == 1 && day.day() <= 6);
    return {{"PIET", tpv.piet},
            {"PIER", tpv.pier},
            {"PIEV", tpv.piev},
            {"FE", flag(christmas)},
            {"FES", flag(day.month() == 2 && day.day() == 14)}};
}

ReportValues lineValues(const Line& line)
{
    const bool sized = line.article && line.article->kind != Kind::Complementos;
    return {{"CANT", QString::number(line.cant)},
            {"DESCRIP", line.descrip},
            {"NUMTALLA", sized ? line.numtalla : QString()},
            {"PREFIN", line.prefin.toString()},
            {"DTO", line.dto.isZero() ? QString() : line.dto.toShortString()},
            {"PRECIO", line.precio.toString()},
            {"SEVERAL", flag(line.cant > 1)},
            {"IMPORTE", (line.precio * line.cant).toString()},
            {"DEVUELTA", flag(line.devuelta)}};
}

} // namespace

ReportData ticketData(Store& store, const Sale& sale, QDate seasonDay)
{
    ReportData data{footerValues(store, seasonDay)};
    int units = 0;
    for (const Line& line : sale.lines) {
        data.rows.push_back(lineValues(line));
        units += line.devuelta ? 0 : line.cant;
    }
    const Money net = sale.total().netOf(sale.iva);
    data.values.insert({{"COD_PRI", QString::number(sale.number.value())},
                        {"FECHA", formatDate(sale.fecha)},
                        {"HORA", sale.hora},
                        {"DE", employeeName(store, sale.employee)},
                        {"UNITS", QString::number(units)},
                        {"BASE", sale.base.toString()},
                        {"DES", sale.des.toString()},
                        {"CU", flag(!sale.des.isZero())},
                        {"TT", sale.total().toString()},
                        {"IVA", sale.iva.toShortString()},
                        {"NET", net.toString()},
                        {"VAT", (sale.total() - net).toString()},
                        {"FPAGO", sale.fpago},
                        {"PAGADO", sale.pagado.toString()},
                        {"TP", sale.pendiente.toString()},
                        {"OWED", flag(!sale.pendiente.isZero())},
                        {"ENTREGADO", sale.entregado.toString()},
                        {"DEVUELTO", sale.devuelto.toString()},
                        {"HANDED_OVER", flag(!sale.entregado.isZero())},
                        {"ORIGINAL", sale.originalTotal ? sale.originalTotal->toString() : QString()}});
    return data;
}

ReportData voucherData(Store& store, Money amount, QDate today)
{
    ReportData data{footerValues(store, today)};
    data.values.insert({{"PRECIOVALE", amount.toString()}, {"FEC", formatDate(today)}});
    return data;
}

} // namespace tarvelo
