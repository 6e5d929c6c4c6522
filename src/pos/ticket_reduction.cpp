#include "pos/ticket_reduction.h"

namespace tarvelo {

void reduceSale(Store& store, SaleNumber number, const Author& author, Percent reduction)
{
    Transaction transaction(store);
    std::optional<Sale> sale = readSale(store, number);
    if (!sale)
        return;
    recordRewrite(store, number, author, reduction);
    sale->reduce(reduction);
    for (const Line& line : sale->lines)
        store.update("CONCEPTOS", {{"PRECIO", line.precio}, {"PREFIN", line.prefin}}, "COD_CON = ?",
                     {line.key});
    store.update("FACTURA",
                 {{"BASE", sale->base},
                  {"DES", sale->des},
                  {"PAGADO", sale->pagado},
                  {"PENDIENTE", sale->pendiente},
                  {"ENTREGADO", sale->entregado},
                  {"DEVUELTO", sale->devuelto}},
                 "COD_PRI = ?", {number});
    transaction.commit();
}

} // namespace tarvelo
