#pragma once

#include "core/article_kind.h"
#include "data/store.h"

namespace tarvelo {

/// Deletes the articles of a kind whose total stock is exactly 0 at this moment.
void removeArticlesWithoutStock(Store& store, Kind kind);

} // namespace tarvelo
