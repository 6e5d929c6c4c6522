#pragma once

#include "ui/context.h"

namespace tarvelo {

void maintainSuppliers(Context& context, QWidget* parent);

/// Starts in the search, whose VOLVER leads to the supplier screen, whose BUSCAR leads back. Answers with
/// the supplier that the user clicks or creates; nothing when they leave the supplier screen.
std::optional<SupplierCode> pickSupplier(Context& context, QWidget* parent);

void viewSupplier(Context& context, QWidget* parent, SupplierCode code);

} // namespace tarvelo
