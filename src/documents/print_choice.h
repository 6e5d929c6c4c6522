#pragma once

#include "documents/vat_split.h"
#include "informes/report_data.h"

#include <optional>

class QWidget;

// The prints that the listings with base, VAT and total have in common.

namespace tarvelo {

enum class PrintChoice { Detalle, Totales, Tickets, Resumen };

/// "Detalle" or "Totales"; nothing when it is closed without a choice.
std::optional<PrintChoice> frmimp(QWidget* parent);
/// The same, and "Tickets".
std::optional<PrintChoice> frmimptik(QWidget* parent);
/// "Detalle", "Totales" or "Resumen".
std::optional<PrintChoice> frmimpv(QWidget* parent);

/// FECHA, BASE, IVA and TOTAL of one printed row.
ReportValues splitValues(QDate fecha, const VatSplit& amounts);
/// The rows of a layout that extends lticketst.
ReportRows dayRows(const std::vector<DayTotal>& days);
/// Adds "BASE", "I.V.A." and "TOTAL" to the foot of a listing.
void addSplitFigures(ReportData& data, const VatSplit& totals);

} // namespace tarvelo
