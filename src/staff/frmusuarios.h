#pragma once

#include "ui/context.h"

namespace tarvelo {

void maintainEmployeeTypes(Context& context, QWidget* parent);
/// Answers with the type that the user clicks or creates.
std::optional<EmployeeTypeCode> pickEmployeeType(Context& context, QWidget* parent);
void viewEmployeeType(Context& context, QWidget* parent, EmployeeTypeCode code);

} // namespace tarvelo
