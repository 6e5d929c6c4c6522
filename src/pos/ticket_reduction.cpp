#include "pos/ticket_reduction.h"

namespace tarvelo {
namespace {

Fields reducedHeader(const Sale& sale, Percent reduction)
{
    const Money total = sale.total().less(reduction);
    Fields fields{{"BASE", sale.base.less(reduction)}, {"DES", sale.des.less(reduction)}};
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
