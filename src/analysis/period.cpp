#include "analysis/period.h"

namespace tarvelo {
namespace {

DateRange wholeMonths(int year, int firstMonth, int count)
{
    const QDate first(year, firstMonth, 1);
    return {first, first.addMonths(count).addDays(-1)};
}

} // namespace

DateRange boundsOf(Period period, QDate today)
{
    switch (period) {
    case Period::Diario: return {today, today};
    case Period::Mensual: return wholeMonths(today.year(), today.month(), 1);
    case Period::Trimestral: return wholeMonths(today.year(), (today.month() - 1) / 3 * 3 + 1, 3);
    case Period::Anual: return wholeMonths(today.year(), 1, 12);
    case Period::None:
    case Period::Range: break;
    }
    return {};
}

std::vector<DateRange> monthsOf(DateRange range)
{
    std::vector<DateRange> months;
    for (QDate day = range.from; range.isValid() && day <= range.to; day = months.back().to.addDays(1))
        months.push_back(boundsOf(Period::Mensual, day));
    return months;
}

QString monthName(QDate date)
{
    constexpr std::array Names{"ENERO", "FEBRERO", "MARZO",      "ABRIL",   "MAYO",      "JUNIO",
                               "JULIO", "AGOSTO",  "SEPTIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"};
    return Names.at(size_t(date.month() - 1));
}

QString formatPeriod(DateRange range)
{
    return range.from == range.to ? formatDate(range.from)
                                  : formatDate(range.from) + " - " + formatDate(range.to);
}

} // namespace tarvelo
