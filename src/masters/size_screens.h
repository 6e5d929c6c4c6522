#pragma once

#include "ui/settings_screen.h"

namespace tarvelo {

/// frmnum: the labels of the four footwear size tables.
void editFootwearSizes(Context& context, QWidget* parent, SetupMode mode);
/// frmtal: those of the four textile ones.
void editTextileSizes(Context& context, QWidget* parent, SetupMode mode);

} // namespace tarvelo
