#pragma once

#include "pos/sale.h"
#include "ui/context.h"

namespace tarvelo {

struct SoldVoucher {
    Money amount;
    PaymentWay way;
};

/// Asks for a voucher's value and prints it. Nothing unless it was paid for: the dialog's own VALE only
/// prints, which is how a voucher is issued again.
std::optional<SoldVoucher> askVoucher(Context& context, QWidget* parent);

} // namespace tarvelo
