#pragma once

#include "informes/report_data.h"
#include "pos/tickets.h"
#include "ui/grid.h"

namespace tarvelo {

/// Sales with their base, VAT, total and payment form.
class TicketTable : public Table<Ticket> {
public:
    TicketTable(const QString& accessibleName, const QString& numberHeading);

    /// The rows of a layout that extends ltickets.
    ReportRows reportRows() const;
};

} // namespace tarvelo
