#pragma once

#include "ui/context.h"

namespace tarvelo {

/// The sales of a range of dates, with what is collected and what is pending.
void showCollections(Context& context, QWidget* parent);

} // namespace tarvelo
