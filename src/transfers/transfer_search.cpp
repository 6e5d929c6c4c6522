#include "transfers/transfer_search.h"

#include "core/text.h"

namespace tarvelo {

std::vector<FoundTransfer> findTransfers(Store& store, const SearchTerms& terms)
{
    const Condition condition = searchCondition(terms, "t.FECHA");
    return store.rows("SELECT t.COD_PRI, t.FECHA, d.NOMBRE, s.NOMBRE FROM TRANSPASOS t"
                      " LEFT JOIN DEPENDIENTES d ON d.COD_DEP = t.COD_EMP AND NOT d.DELETED"
                      " LEFT JOIN TIENDAS s ON s.COD_TI = t.COD_TIEN AND NOT s.DELETED"
                      " WHERE NOT t.DELETED AND "
                          + condition.sql + " ORDER BY t.COD_PRI",
                      condition.values, [](const Row& row) {
                          return FoundTransfer{TransferNumber(row.integer(0)), row.date(1),
                                               desencript(row.text(2)), row.text(3)};
                      });
}

QStringList transferYears(Store& store, QDate today)
{
    return searchYears(store, today, "TRANSPASOS", "FECHA");
}

} // namespace tarvelo
