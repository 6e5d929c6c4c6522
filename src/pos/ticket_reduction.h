#pragma once

#include "pos/sale_store.h"

namespace tarvelo {

/// Rewrites a stored sale as Sale::reduce leaves it, in the same transaction that copies it into
/// RECTIFICACIONES: the prices of its lines, the header summed from them and the payment. Units, costs and
/// stock stay. A sale that has been deleted is left alone.
void reduceSale(Store& store, SaleNumber number, const Author& author, Percent reduction);

} // namespace tarvelo
