#pragma once

#include "documents/search_terms.h"

namespace tarvelo {

inline constexpr SearchField SaleByNumber{"f.COD_PRI", SearchField::Number};
inline constexpr SearchField SaleByDate{"f.FECHA", SearchField::Date};
inline constexpr SearchField SaleByEmployee{"d.NOMBRE", SearchField::ScrambledPrefix};

struct FoundSale {
    SaleNumber number;
    QDate fecha;
    QString employee;
    QString estado;
    Money total;
};

/// By date and number.
std::vector<FoundSale> findSales(Store& store, const SearchTerms& terms);
QStringList saleYears(Store& store, QDate today);

} // namespace tarvelo
