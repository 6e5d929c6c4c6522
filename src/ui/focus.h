#pragma once

#include <QWidget>

#include <functional>

namespace tarvelo {

/// Runs `action` each time that the user clicks or tabs into the control. A focus that the program
/// moves, or that comes back from another window, does not count.
void whenEntered(QWidget* control, std::function<void()> action);

/// Whether the event is a press of Tab or Enter, with which the user says that a box is complete.
bool leavesBox(const QEvent* event);

/// Makes Tab visit the controls in this order. They must already stand in one window.
void setTabChain(const QWidgetList& controls);

} // namespace tarvelo
