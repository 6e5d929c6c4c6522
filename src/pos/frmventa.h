#pragma once

#include "ui/context.h"

namespace tarvelo {

/// The sale screen, going from one new sale to the next until VOLVER.
void openTill(Context& context, QWidget* parent);

/// The sale screen on one stored sale. It closes by itself after a payment or the deletion.
void openSale(Context& context, QWidget* parent, SaleNumber number);

} // namespace tarvelo
