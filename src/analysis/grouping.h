#pragma once

#include "analysis/queries.h"
#include "data/article_search.h"

namespace tarvelo {

using ProductRows = std::vector<ProductRow>;

/// A period's lines, gathered by article; those without one by description. Rows go from the most units
/// to the fewest, then from Z to A, then by first appearance.
struct Grouping {
    ProductRows byArticle;
    /// One row per article and size label. Every narrower list is a selection of these.
    ProductRows bySize;
};

Grouping tabla(Store& store, Trade trade, const Selection& selection);

Sums calculos(const ProductRows& rows);

/// The rows of one article.
ProductRows numtal(const ProductRows& rows, ArticleKey article);
/// The rows of the articles on file that meet the filter.
ProductRows rowsMeeting(Store& store, const ProductRows& rows, const ArticleFilter& filter);
/// The rows without an article whose description begins with the text, in which "%" and "_" are wildcards.
ProductRows bnue(const ProductRows& rows, const QString& beginning);

} // namespace tarvelo
