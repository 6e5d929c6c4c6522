#pragma once

#include "data/article.h"

namespace tarvelo {

/// Selects the articles of a kind that meet every condition given. A code of 0 is no condition.
struct ArticleFilter {
    Kind kind = Kind::Calzado;
    /// Beginnings, in which a typed "%" or "_" is a wildcard.
    QString descrip;
    QString codFisic;
    ColourCode colour;
    BrandCode brand;
    FamilyCode family;
    SeasonCode season;
    std::optional<Gender> gender;
    std::optional<PriceMode> priceMode;
};

/// A condition for a WHERE clause, with the values for its "?".
struct Condition {
    QString sql;
    Values values;
};

/// The filter as a condition on the kind's table under the alias `a`. Deleted articles never meet it.
Condition articleCondition(const ArticleFilter& filter);

/// An article as the search lists show it. The name of a master row that is gone is empty.
struct ArticleRow {
    ArticleKey key;
    QString codFisic;
    QString descrip;
    QString genero;
    QString colour;
    QString season;
    QString family;
    QString brand;
};

/// Ordered by description, then code.
std::vector<ArticleRow> searchArticles(Store& store, const ArticleFilter& filter);
/// The same search for a caller that needs more of each article: the Row begins with `moreColumns`.
void forEachArticle(Store& store, const ArticleFilter& filter, const QStringList& moreColumns,
                    const std::function<void(ArticleRow, const Row&)>& visit);

} // namespace tarvelo
