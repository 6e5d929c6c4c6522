#pragma once

#include "core/dates.h"

#include <vector>

namespace tarvelo {

enum class Period { None, Diario, Mensual, Trimestral, Anual, Range };

/// Today, or the month, quarter or year that holds it. None and Range have no days of their own.
DateRange boundsOf(Period period, QDate today);

/// Every month that the range touches, whole and in order.
std::vector<DateRange> monthsOf(DateRange range);

/// "ENERO" to "DICIEMBRE".
QString monthName(QDate date);

/// "05/03/2026" for one day, else "01/03/2026 - 31/03/2026".
QString formatPeriod(DateRange range);

} // namespace tarvelo
