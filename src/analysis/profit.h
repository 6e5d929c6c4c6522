#pragma once

#include "analysis/selection.h"
#include "analysis/sums.h"
#include "informes/report_data.h"
#include "pos/tickets.h"
#include "ui/context.h"

// What the two profit screens share.

namespace tarvelo {

SaleFilter saleFilter(const Selection& selection);

/// The sales and the costs of a chart.
std::vector<Money> profitBars(Store& store, const Selection& selection);

/// Adds sales, costs, profit, cash and card to the foot of a listing.
void addProfitFigures(ReportData& data, const Sums& sums);

/// Sends the summary straight to the ticket printer.
void printResumen(Context& context, QWidget* parent, ReportData data, const Sums& sums);

} // namespace tarvelo
