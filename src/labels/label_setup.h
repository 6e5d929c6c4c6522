#pragma once

#include "core/article_kind.h"
#include "ui/settings_screen.h"

namespace tarvelo {

/// The screen that sets a kind's label layout and corrects the two sheet counters.
void setUpLabels(Context& context, QWidget* parent, Kind kind, SetupMode mode);

} // namespace tarvelo
