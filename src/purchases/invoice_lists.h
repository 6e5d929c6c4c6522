#pragma once

#include "ui/context.h"

namespace tarvelo {

/// The purchases of a range of dates, with what is paid and what is pending.
void showPayables(Context& context, QWidget* parent);

/// The purchases of a range of dates, of a supplier or of both, with their base and VAT.
void showSupplierInvoices(Context& context, QWidget* parent);

} // namespace tarvelo
