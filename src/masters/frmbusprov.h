#pragma once

#include "ui/context.h"

namespace tarvelo {

/// The search alone: nothing when the user leaves it with VOLVER.
std::optional<SupplierCode> searchSupplier(Context& context, QWidget* parent);

} // namespace tarvelo
