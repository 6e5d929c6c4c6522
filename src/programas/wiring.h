#pragma once

#include "shell/destinations.h"

namespace tarvelo {

/// Ties every destination outside the shell to its screen.
Destinations wireScreens(Context& context);

} // namespace tarvelo
