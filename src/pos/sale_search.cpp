#include "pos/sale_search.h"

#include "core/text.h"

namespace tarvelo {

std::vector<FoundSale> findSales(Store& store, const SearchTerms& terms)
{
    const Condition condition = searchCondition(terms, "f.FECHA");
    return store.rows("SELECT f.COD_PRI, f.FECHA, d.NOMBRE, f.ESTADO, f.BASE - f.DES FROM FACTURA f"
                      " LEFT JOIN DEPENDIENTES d ON d.COD_DEP = f.COD_EMP AND NOT d.DELETED"
                      " WHERE NOT f.DELETED AND "
                          + condition.sql + " ORDER BY f.FECHA, f.COD_PRI",
                      condition.values, [](const Row& row) {
                          return FoundSale{SaleNumber(row.integer(0)), row.date(1), desencript(row.text(2)),
                                           row.text(3), row.money(4)};
                      });
}

QStringList saleYears(Store& store, QDate today)
{
    return searchYears(store, today, "FACTURA", "FECHA");
}

} // namespace tarvelo
