#pragma once

#include "core/rights.h"
#include "data/article.h"
#include "informes/report_data.h"

namespace tarvelo {

struct ArticleReport {
    QString layout;
    ReportData data;
};

/// The article's photo, classification, supplier, prices and stock. It has no costs where the login hides
/// them.
ArticleReport articleSheet(Store& store, const Article& article, const Login& login);

/// The card for the shop window: one row of prices, or for children one per band that has a price.
ArticleReport priceCard(Store& store, const Article& article);

} // namespace tarvelo
