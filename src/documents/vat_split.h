#pragma once

#include "core/money.h"

#include <QDate>
#include <QHash>

#include <vector>

namespace tarvelo {

/// An amount as its net base and its VAT, which always add up to the total.
struct VatSplit {
    Money base;
    Money iva;
    Money total;

    /// Splits an amount that includes VAT.
    static constexpr VatSplit of(Money total, Percent rate)
    {
        const Money base = total.netOf(rate);
        return {base, total - base, total};
    }

    constexpr VatSplit& operator+=(const VatSplit& other)
    {
        return *this = {base + other.base, iva + other.iva, total + other.total};
    }
    friend bool operator==(const VatSplit&, const VatSplit&) = default;
};

/// The sum of rows that are a VatSplit.
template <std::derived_from<VatSplit> Row>
VatSplit sumOfSplits(const std::vector<Row>& rows)
{
    VatSplit sum;
    for (const Row& row : rows)
        sum += row;
    return sum;
}

struct DayTotal : VatSplit {
    QDate fecha;
};

/// One total per `fecha` of the rows, in the order in which the dates first appear.
template <std::derived_from<VatSplit> Row>
std::vector<DayTotal> imptotales(const std::vector<Row>& rows)
{
    std::vector<DayTotal> days;
    QHash<QDate, size_t> positions;
    for (const Row& row : rows) {
        if (!positions.contains(row.fecha)) {
            positions.insert(row.fecha, days.size());
            days.push_back({{}, row.fecha});
        }
        days[positions[row.fecha]] += row;
    }
    return days;
}

} // namespace tarvelo
