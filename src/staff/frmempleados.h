#pragma once

#include "ui/settings_screen.h"

namespace tarvelo {

void maintainEmployees(Context& context, QWidget* parent, SetupMode mode = SetupMode::Normal);
/// Answers with the employee that the user clicks.
std::optional<EmployeeCode> pickEmployee(Context& context, QWidget* parent);

} // namespace tarvelo
