#pragma once

#include "ui/context.h"

namespace tarvelo {

/// The transfer screen: makes, finds, modifies, prints, returns and deletes transfers.
void openTransfers(Context& context, QWidget* parent);

} // namespace tarvelo
