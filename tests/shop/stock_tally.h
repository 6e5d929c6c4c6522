#pragma once

#include "data/store.h"

#include <map>

namespace tarvelo {

/// Units by "KIND code" for an article's total and by "KIND code size" for a size.
using StockTally = std::map<QString, qint64>;

/// The stock that each article would have if none of the stored documents had been made. It is worked out
/// from the tables alone, and no document, saved, changed or deleted, may ever alter it.
StockTally stockBeforeDocuments(Store& store);

} // namespace tarvelo
