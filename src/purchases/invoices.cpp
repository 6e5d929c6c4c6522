/*
 * Builds one SELECT from the conditions set in the filter and turns each row into an Invoice.
 * Deleted purchases are left out, but one whose supplier is deleted or not found still comes
 * through the left join, with no name or NIF.
 */
#include "purchases/invoices.h"

namespace tarvelo {
namespace {

Invoice invoiceFrom(const Row& row)
{
    // The indexes follow the column order of the SELECT in readInvoices(), so the two must change
    // together.
    return {{row.money(0), row.money(1), row.money(2)},
            PurchaseNumber(row.integer(3)),
            row.text(4),
            row.date(5),
            row.text(6),
            row.text(7),
            row.money(8),
            row.text(9)};
}

} // namespace

std::vector<Invoice> readInvoices(Store& store, const InvoiceFilter& filter)
{
    if (filter.dates && !filter.dates->isValid())
        return {};
    QString sql = R"(
        SELECT c.BASE, c.IVAT, c.TOTAL, c.COD_COM, c.NUM_FACT, iif(c.FECH_FACT = '', c.FECH_COM, c.FECH_FACT) AS FECHA,
               p.NOMB, p.NIF, c.PENDIENTE, c.ESTADO
        FROM COMPRA c LEFT JOIN PROVEEDOR p ON p.COD_PROV = c.COD_PRO AND NOT p.DELETED
        WHERE NOT c.DELETED)";
    Values values;
    // Each condition appends its values together with its placeholders, as they are matched by
    // order.
    if (filter.dates) {
        sql += " AND FECHA BETWEEN ? AND ?";
        values = {filter.dates->from, filter.dates->to};
    }
    if (filter.supplier) {
        sql += " AND c.COD_PRO = ?";
        values.push_back(filter.supplier);
    }
    if (!filter.estado.isEmpty()) {
        sql += " AND c.ESTADO = ?";
        values.push_back(filter.estado);
    }
    return store.rows(sql + " ORDER BY FECHA, c.COD_COM", values, invoiceFrom);
}

} // namespace tarvelo
