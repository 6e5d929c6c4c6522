#pragma once

#include "ui/context.h"

namespace tarvelo {

void maintainVatRates(Context& context, QWidget* parent);

} // namespace tarvelo
