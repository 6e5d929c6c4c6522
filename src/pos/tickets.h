#pragma once

#include "core/dates.h"
#include "data/store.h"
#include "documents/vat_split.h"

// The stored sales as the lists and the analyses read them: by date and number.

namespace tarvelo {

/// An incomplete range selects nothing. An empty text, or the code 0, is no condition.
struct SaleFilter {
    DateRange dates;
    QString fpago;
    QString estado;
    EmployeeCode employee;
};

struct Ticket : VatSplit {
    SaleNumber number;
    QDate fecha;
    QString fpago;
};

/// Under a reduction each sale is listed at what a rewrite at it would store, line by line. Whoever shows
/// them so must also show reductionNotice().
std::vector<Ticket> readTickets(Store& store, const SaleFilter& filter, Percent reduction = {});
/// Says that the amounts are not the real ones; empty without a reduction.
QString reductionNotice(Percent reduction);

/// A sale as the collections list shows it.
struct Receivable {
    SaleNumber number;
    QDate fecha;
    Money total;
    Money pendiente;
    QString estado;
};
std::vector<Receivable> readReceivables(Store& store, const SaleFilter& filter);

/// How many of the filter's sales were rewritten and how many deleted, with what they first came to: a line
/// for each that happened. A rewritten sale that was later deleted counts once, as deleted.
///
/// Every total of sales must be shown and printed with these lines.
QStringList rectificationLines(Store& store, const SaleFilter& filter);

} // namespace tarvelo
