#pragma once

#include "documents/search_terms.h"

namespace tarvelo {

inline constexpr SearchField TransferByNumber{"t.COD_PRI", SearchField::Number};
inline constexpr SearchField TransferByDate{"t.FECHA", SearchField::Date};
inline constexpr SearchField TransferByEmployee{"d.NOMBRE", SearchField::ScrambledPrefix};
inline constexpr SearchField TransferByShop{"s.NOMBRE", SearchField::Prefix};

struct FoundTransfer {
    TransferNumber number;
    QDate fecha;
    QString employee;
    QString shop;
};

/// By number.
std::vector<FoundTransfer> findTransfers(Store& store, const SearchTerms& terms);
QStringList transferYears(Store& store, QDate today);

} // namespace tarvelo
