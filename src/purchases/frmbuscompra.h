#pragma once

#include "ui/context.h"

namespace tarvelo {

/// Lets the user find a stored purchase; nothing when they leave without one.
std::optional<PurchaseNumber> searchPurchase(Context& context, QWidget* parent);

} // namespace tarvelo
