#pragma once

#include "ui/context.h"

namespace tarvelo {

/// `ldependientes`: every employee, by name, under the printing rule for listings.
void printEmployeeList(Context& context, QWidget* parent);

} // namespace tarvelo
