#pragma once

#include <functional>

class QWidget;

namespace tarvelo {

/// Runs `action` each time that the user clicks or tabs into the control. A focus that the program
/// moves, or that comes back from another window, does not count.
void whenEntered(QWidget* control, std::function<void()> action);

} // namespace tarvelo
