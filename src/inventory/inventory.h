#pragma once

#include "data/article_search.h"

namespace tarvelo {

/// Units in stock with their value at cost and at the effective price.
struct Valuation {
    qint64 unidtot = 0;
    Money costinv;
    Money precinv;

    Money ganancias() const { return precinv - costinv; }
    friend bool operator==(const Valuation&, const Valuation&) = default;
};

struct InventoryRow : ArticleRow {
    Valuation stock;
};

struct Inventory {
    std::vector<InventoryRow> rows;
    Valuation total;
};

/// Lists the articles that meet the filter, with or without stock, by description and code.
///
/// The units are always the article's total, but children's stock is valued slot by slot, each at the
/// prices of its band. An article whose gender has no prices adds units only.
Inventory takeInventory(Store& store, const ArticleFilter& filter);

} // namespace tarvelo
