#pragma once

#include "purchases/purchase.h"
#include "ui/context.h"

namespace tarvelo {

/// Offers the purchase as the supplier's invoice and as the order, until the user leaves.
void frmimpcom(Context& context, QWidget* parent, const Purchase& purchase);

void printPaymentSummary(Context& context, QWidget* parent, const Purchase& purchase);

} // namespace tarvelo
