#pragma once

#include "pos/discount.h"

class QWidget;

namespace tarvelo {

// Each asks for a percentage or for an amount off `price`, and gives nothing when the user cancels.
std::optional<Discount> askLineDiscount(QWidget* parent, Money price, Percent present);
std::optional<Discount> askSaleDiscount(QWidget* parent, Money price);

} // namespace tarvelo
