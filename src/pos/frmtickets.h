#pragma once

#include "ui/context.h"

namespace tarvelo {

/// The sales of a range of dates with their base and VAT, and the bulk operations on them.
void showTicketListing(Context& context, QWidget* parent);

} // namespace tarvelo
