#pragma once

#include "masters/supplier.h"
#include "ui/context.h"

// Both follow the printing rule for listings.

namespace tarvelo {

/// `lproveedores`: every supplier, by name.
void printSupplierList(Context& context, QWidget* parent);
/// `lproveedor`: one supplier with its bank and payment form.
void printSupplierSheet(Context& context, QWidget* parent, const Supplier& supplier);

} // namespace tarvelo
