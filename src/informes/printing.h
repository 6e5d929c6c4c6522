#pragma once

#include "informes/report_data.h"
#include "ui/context.h"

// The printing functions tell the user about their own failures and never throw, so a printer cannot
// undo or block what was stored before the print.

namespace tarvelo {

/// Lays the data out with the installation's layout of that name. The layout also sees the company's
/// fields under their column names (NOMTIEN, CIF, DIRECION, ..., LOGO), TODAY and NOW. Throws.
PrintJob makeReport(Context& context, const QString& layout, ReportData data);

/// Returns whether the job reached a printer.
bool printReport(Context& context, QWidget* parent, const QString& layout, ReportData data,
                 const QString& printer, PrintVia via);

/// Lets the user choose among the system's printers; empty when they leave without one.
QString choosePrinter(Context& context, QWidget* parent);

enum class Logo { Required, NotNeeded };

/// The checks of the printing rule for listings: says which setting is missing and returns false.
bool checkListingSettings(Context& context, QWidget* parent, Logo logo = Logo::Required);
/// The rest of the rule: a preview or, with printer choice at print time, the print dialog.
void showListing(Context& context, QWidget* parent, const QString& layout, ReportData data);
/// The whole rule.
void printListing(Context& context, QWidget* parent, const QString& layout, ReportData data,
                  Logo logo = Logo::Required);

} // namespace tarvelo
