#pragma once

#include "pos/sale.h"
#include "ui/context.h"

// A printer's failure is told to the user and never thrown.

namespace tarvelo {

/// Prints the ticket of a stored sale, with the greeting of `seasonDay` if that day has one. Returns
/// whether it reached a printer.
bool printTicket(Context& context, QWidget* parent, const Sale& sale, QDate seasonDay, const QString& printer,
                 PrintVia via);

/// Says that the ticket printer has not been set.
void reportNoTicketPrinter(QWidget* parent);

/// What the till prints after a payment and for TICKET: the voucher of a refund, if one was given, and then
/// whatever the settings ask for.
void printSale(Context& context, QWidget* parent, const Sale& sale, std::optional<Money> voucher = {});

void printVoucher(Context& context, QWidget* parent, Money amount);

/// Opens the cash drawer of the ticket printer. Without a named printer it does nothing.
void openDrawer(Context& context, QWidget* parent);

} // namespace tarvelo
