#include "pos/ticket_reduction.h"

namespace tarvelo {
namespace {

Fields reducedHeader(const Sale& sale, Percent reduction)
{
    const Money total = sale.total().less(reduction);
    const Money base = sale.base.less(reduction);
    // The discount takes the rounding, so that the sale still comes to the listed total that is now paid.
    Fields fields{{"BASE", base}, {"DES", base - total}};
    if (sale.cobrado)
        fields.insert(fields.end(), {{"PAGADO", total}, {"DEVUELTO", sale.entregado - total}});
    else
        fields.push_back({"PENDIENTE", total});
    return fields;
}

} // namespace

void reduceSale(Store& store, SaleNumber number, const Author& author, Percent reduction)
{
    Transaction transaction(store);
    const std::optional<Sale> sale = readSale(store, number);
    if (!sale)
        return;
    recordRewrite(store, number, author, reduction);
    for (const Line& line : sale->lines) {
        store.update("CONCEPTOS",
                     {{"PRECIO", line.precio.less(reduction)}, {"PREFIN", line.prefin.less(reduction)}},
                     "COD_CON = ?", {line.key});
    }
    store.update("FACTURA", reducedHeader(*sale, reduction), "COD_PRI = ?", {number});
    transaction.commit();
}

} // namespace tarvelo
