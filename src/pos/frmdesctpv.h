#pragma once

#include "pos/discount.h"

class QWidget;

namespace tarvelo {

// Each asks for a percentage or for an amount off a price, and gives nothing when the user cancels.

/// Off a line's unit price, which is negative on a returned line; the discount is of its size.
std::optional<Discount> askLineDiscount(QWidget* parent, Money price, Percent present);
std::optional<Discount> askSaleDiscount(QWidget* parent, const SaleDiscount& discount);

} // namespace tarvelo
