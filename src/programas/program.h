#pragma once

#include "desktop/desktop.h"

namespace tarvelo {

/// The whole run on the shop in `folder`, from the login to the exit. Returns the exit code.
int runProgram(Desktop& desktop, const QString& folder);

} // namespace tarvelo
