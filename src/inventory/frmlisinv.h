#pragma once

#include "core/article_kind.h"
#include "ui/context.h"

namespace tarvelo {

/// The screen that lists and values the stock of one kind.
void listInventory(Context& context, QWidget* parent, Kind kind);

} // namespace tarvelo
