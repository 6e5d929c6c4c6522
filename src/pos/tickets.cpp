#include "pos/tickets.h"

#include "data/article_search.h"
#include "pos/sale.h"

#include <unordered_map>

namespace tarvelo {
namespace {

/// Fits FACTURA and RECTIFICACIONES alike.
Condition saleCondition(const SaleFilter& filter)
{
    if (!filter.dates.isValid())
        return {"FALSE"};
    Condition condition{"FECHA BETWEEN ? AND ?", {filter.dates.from, filter.dates.to}};
    const auto require = [&condition](const char* column, const Value& value) {
        condition.sql += QString(" AND %1 = ?").arg(column);
        condition.values.push_back(value);
    };
    if (!filter.fpago.isEmpty())
        require("FPAGO", filter.fpago);
    if (!filter.estado.isEmpty())
        require("ESTADO", filter.estado);
    if (filter.employee)
        require("COD_EMP", filter.employee);
    return condition;
}

template <class Read>
auto readSales(Store& store, const QString& columns, const SaleFilter& filter, Read read)
{
    const Condition condition = saleCondition(filter);
    return store.rows(QString("SELECT %1 FROM FACTURA WHERE NOT DELETED AND %2 ORDER BY FECHA, COD_PRI")
                          .arg(columns, condition.sql),
                      condition.values, read);
}

/// What each of the filter's sales comes to once its lines are reduced, as a rewrite would store it: the
/// sum of its lines' reduced prices.
std::unordered_map<int, Money> reducedTotals(Store& store, const SaleFilter& filter, Percent reduction)
{
    const Condition condition = saleCondition(filter);
    std::unordered_map<int, Money> totals;
    store.forEach(QString("SELECT COD_VEN, PRECIO, CANT FROM CONCEPTOS WHERE NOT DELETED AND COD_VEN IN"
                          " (SELECT COD_PRI FROM FACTURA WHERE NOT DELETED AND %1)")
                      .arg(condition.sql),
                  condition.values, [&](const Row& row) {
                      totals[int(row.integer(0))] += reducedPrice(row.money(1), reduction) * row.integer(2);
                  });
    return totals;
}

} // namespace

std::vector<Ticket> readTickets(Store& store, const SaleFilter& filter, Percent reduction)
{
    const std::unordered_map<int, Money> reduced =
        reduction.isZero() ? std::unordered_map<int, Money>() : reducedTotals(store, filter, reduction);
    return readSales(store, "BASE - DES, IVA, COD_PRI, FECHA, FPAGO", filter, [&](const Row& row) {
        const int number = int(row.integer(2));
        Money total = row.money(0);
        if (!reduction.isZero()) {
            // A sale without lines comes to nothing.
            const auto found = reduced.find(number);
            total = found == reduced.end() ? Money() : found->second;
        }
        return Ticket{VatSplit::of(total, row.percent(1)), SaleNumber(number), row.date(3), row.text(4)};
    });
}

QString reductionNotice(Percent reduction)
{
    if (reduction.isZero())
        return {};
    return "IMPORTES REDUCIDOS UN " + reduction.toShortString() + " %, NO SON LOS IMPORTES COBRADOS";
}

std::vector<Receivable> readReceivables(Store& store, const SaleFilter& filter)
{
    return readSales(store, "COD_PRI, FECHA, BASE - DES, PENDIENTE, ESTADO", filter, [](const Row& row) {
        return Receivable{SaleNumber(row.integer(0)), row.date(1), row.money(2), row.money(3), row.text(4)};
    });
}

QStringList rectificationLines(Store& store, const SaleFilter& filter)
{
    const Condition condition = saleCondition(filter);
    QStringList lines;
    const auto add = [&](const QString& text, const QString& sales) {
        store.forEach(QString("SELECT count(*), sum(ORIGINAL) FROM %1 AND %2").arg(sales, condition.sql),
                      condition.values, [&](const Row& row) {
                          if (row.number(0) > 0)
                              lines << text.arg(QString::number(row.number(0)), row.money(1).toString());
                      });
    };
    add("Tickets modificados: %1, importe original: %2", "FACTURA WHERE MODIFICADA AND NOT DELETED");
    add("Tickets eliminados: %1, importe original: %2", "RECTIFICACIONES WHERE OPERACION = 'ELIMINAR'");
    return lines;
}

} // namespace tarvelo
