#pragma once

#include "shell/panels.h"

class QMenuBar;

namespace tarvelo {

/// The main window's menu bar, greyed as the logged-in user's rights say. Choosing an entry calls `go`.
QMenuBar* makeMenuBar(const Navigator& navigator, const std::function<void(Destination)>& go);

} // namespace tarvelo
