#pragma once

#include "ui/context.h"

// The five period analyses. They only read, and each returns when its screen has closed.

namespace tarvelo {

/// Profit by sales. Anyone but an administrator sees only their own, and a shop assistant only today's.
void frmgananciasv(Context& context, QWidget* parent);
/// Profit by products.
void frmgananciasp(Context& context, QWidget* parent);
/// Expenses by purchases.
void frmgastosv(Context& context, QWidget* parent);
/// Expenses by products.
void frmgastosp(Context& context, QWidget* parent);
/// The goods sent to other shops.
void frmtranspasosv(Context& context, QWidget* parent);

} // namespace tarvelo
