#pragma once

#include "documents/search_terms.h"

namespace tarvelo {

inline constexpr SearchField PurchaseByNumber{"c.COD_COM", SearchField::Number};
inline constexpr SearchField PurchaseByOrderDate{"c.FECH_COM", SearchField::Date};
inline constexpr SearchField PurchaseBySupplier{"p.NOMB", SearchField::Prefix};
inline constexpr SearchField PurchaseByInvoice{"c.NUM_FACT", SearchField::Prefix};
inline constexpr SearchField PurchaseByInvoiceDate{"c.FECH_FACT", SearchField::Date};

struct FoundPurchase {
    PurchaseNumber number;
    QDate fechCom;
    QString numFact;
    QDate fechFact;
    QString nomb;
    QString nif;
    QString tel1;
};

/// By order date and number. A purchase belongs to the year of its order.
std::vector<FoundPurchase> findPurchases(Store& store, const SearchTerms& terms);
QStringList purchaseYears(Store& store, QDate today);

} // namespace tarvelo
