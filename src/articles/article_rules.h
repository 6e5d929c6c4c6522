#pragma once

#include "data/article.h"

// `labels` are the size labels of the article's gender, one per slot.

namespace tarvelo {

/// The price that the mode makes the effective one.
PriceField priceFieldOf(PriceMode mode);

/// Copies the price of the article's mode into the effective price of every band.
void pventa(Article& article);

/// The units in stock: the sum of the slots, or an accessory's one figure.
int totexist(const Article& article);

struct MissingPrice {
    int band = 0;
    QString message;
};

/// The bands that have stock but a price of 0 in the article's mode, in their order.
std::vector<MissingPrice> missingPrices(const Article& article, const QStringList& labels);

/// A text is empty when there is nothing to say.
struct StockWarnings {
    QString soldOut;
    QString atMinimum;
};

/// Stock of 0 is sold out, and stock from 1 to `minimum` is at its minimum. Negative stock is neither.
StockWarnings existencias(const Article& article, const QStringList& labels, int minimum);

} // namespace tarvelo
