#pragma once

#include "ui/context.h"

namespace tarvelo {

/// Lets the user find a stored sale; nothing when they leave without one.
std::optional<SaleNumber> searchSale(Context& context, QWidget* parent);

} // namespace tarvelo
