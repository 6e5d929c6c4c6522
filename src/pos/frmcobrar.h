#pragma once

#include "pos/sale.h"

class QWidget;

namespace tarvelo {

/// Asks how all that is due is paid or, when it is negative, refunded. Nothing when the user cancels.
std::optional<Payment> askPayment(QWidget* parent, Money due);

} // namespace tarvelo
