#pragma once

#include "ui/context.h"

namespace tarvelo {

/// The login. Nothing after SALIR or the third failed attempt, both of which end the program.
std::optional<Login> askLogin(Context& context, QWidget* parent);

} // namespace tarvelo
