#pragma once

#include "ui/context.h"

namespace tarvelo {

/// Lets the user find a stored transfer; nothing when they leave without one.
std::optional<TransferNumber> searchTransfer(Context& context, QWidget* parent);

} // namespace tarvelo
