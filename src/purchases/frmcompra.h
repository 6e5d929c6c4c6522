#pragma once

#include "ui/context.h"

namespace tarvelo {

/// The purchase screen, empty and ready for NUEVO or BUSCAR.
void maintainPurchases(Context& context, QWidget* parent);

/// The same screen on one stored purchase. It closes by itself after CANCELAR, after ELIMINAR and after a
/// save that leaves nothing to pay.
void openPurchase(Context& context, QWidget* parent, PurchaseNumber number);

} // namespace tarvelo
