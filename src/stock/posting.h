#pragma once

#include "core/article_kind.h"
#include "data/store.h"

#include <map>

// The one path by which a document changes the stock of an article.

namespace tarvelo {

/// The store refused a change of stock.
class StockError : public StoreError {
public:
    using StoreError::StoreError;

    QString advice() const override;
};

/// What the user is told after an operation that moved stock, by the screens that tell it.
inline const QString StockUpdatedText = "Los Stocks de los Productos se han Actualizado en el Inventario";

/// Adds units to an article's total and to the lowest slot of its gender that has the size label. With no
/// such slot only the total changes. Stock may go below zero. Returns false when there is no such article.
bool stocks(Store& store, ArticleKey article, const QString& size, int units);
/// The same, taking the units out.
bool stockr(Store& store, ArticleKey article, const QString& size, int units);

/// What one business act does to the stock: the effect of its lines as they are now, less their effect as
/// they were stored. Whatever cancels out is never written.
class Posting {
public:
    /// `units` come into the shop; negative ones leave it. A line without an article moves nothing.
    void add(const std::optional<ArticleKey>& article, const QString& size, int units);

    /// Moves the stock, all of it or none. Returns whether any article changed.
    bool apply(Store& store) const;

private:
    std::map<std::pair<ArticleKey, QString>, int> m_units;
};

} // namespace tarvelo
