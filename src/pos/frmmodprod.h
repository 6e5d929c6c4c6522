#pragma once

#include "pos/till.h"
#include "ui/context.h"

namespace tarvelo {

/// The line editor. A returned line keeps its price. Nothing when the user cancels.
std::optional<LineEdit> askLineEdit(Context& context, QWidget* parent, const Line& line);

} // namespace tarvelo
