#pragma once

#include "core/dates.h"
#include "data/store.h"
#include "documents/vat_split.h"

namespace tarvelo {

struct InvoiceFilter {
    /// Without a range every date is listed; an incomplete one selects nothing.
    std::optional<DateRange> dates;
    /// The code 0 and the empty state are no condition.
    SupplierCode supplier;
    QString estado;
};

/// A purchase as the payables and the supplier invoices list it.
struct Invoice : VatSplit {
    PurchaseNumber number;
    QString numFact;
    /// The invoice date or, without one, the order date, so that no debt is left out of every range.
    QDate fecha;
    QString nomb;
    QString nif;
    Money pendiente;
    QString estado;
};

/// By date and number. Purchases that have no invoice yet are among them.
std::vector<Invoice> readInvoices(Store& store, const InvoiceFilter& filter);

} // namespace tarvelo
