#pragma once

#include "shell/panels.h"

namespace tarvelo {

/// Walks a new workstation through the set-up screens that the user has the right to, and then stores
/// it as the main workstation. Returns whether that was stored.
bool configureFirstRun(Context& context, const Navigator& navigator, Screen& parent);

} // namespace tarvelo
