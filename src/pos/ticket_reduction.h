#pragma once

#include "pos/sale_store.h"

namespace tarvelo {

/// Lowers the amounts of a stored sale and the prices of its lines, in the same transaction that copies it
/// into RECTIFICACIONES. Units, costs and stock stay. A sale that has been deleted is left alone.
void reduceSale(Store& store, SaleNumber number, const Author& author, Percent reduction);

} // namespace tarvelo
