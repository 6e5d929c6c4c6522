#include "purchases/purchase_search.h"

namespace tarvelo {

std::vector<FoundPurchase> findPurchases(Store& store, const SearchTerms& terms)
{
    const Condition condition = searchCondition(terms, "c.FECH_COM");
    return store.rows(
        "SELECT c.COD_COM, c.FECH_COM, c.NUM_FACT, c.FECH_FACT, p.NOMB, p.NIF, p.TEL1 FROM COMPRA c"
        " LEFT JOIN PROVEEDOR p ON p.COD_PROV = c.COD_PRO AND NOT p.DELETED WHERE NOT c.DELETED AND "
            + condition.sql + " ORDER BY c.FECH_COM, c.COD_COM",
        condition.values, [](const Row& row) {
            return FoundPurchase{.number = PurchaseNumber(row.integer(0)),
                                 .fechCom = row.date(1),
                                 .numFact = row.text(2),
                                 .fechFact = row.date(3),
                                 .nomb = row.text(4),
                                 .nif = row.text(5),
                                 .tel1 = row.text(6)};
        });
}

QStringList purchaseYears(Store& store, QDate today)
{
    return searchYears(store, today, "COMPRA", "FECH_COM");
}

} // namespace tarvelo
