#pragma once

#include "data/article.h"
#include "stock/line.h"

namespace tarvelo {

/// The kind of document that articles are picked for.
enum class Host { Sale, Purchase, Transfer };

/// One unit of an article in one size, as the article was stored when it was picked or scanned.
struct Pick {
    ArticleKey article;
    QString descrip;
    QString codFisic;
    /// The size label; nothing for an accessory.
    std::optional<QString> size;
    /// Both include VAT. The price is that of the shop's price tier.
    Money coste;
    Money precio;
    /// What is stored for this size, whatever the open document already holds.
    int stock = 0;

    /// Whether a line with these values is of the same goods. One whose description was edited is not.
    bool matches(const std::optional<ArticleKey>& lineArticle, const QString& lineDescrip,
                 const QString& lineSize) const;
};

/// The price that the shop's tier takes from a band's prices; 0 while no tier is set.
Money priceOf(const PriceSet& prices, std::optional<PriceTier> tier);
Pick pickOf(Store& store, const Article& article, int slot);

/// Whether the host objects to taking the unit. A purchase never does.
bool isSoldOut(const Pick& pick, Host host);
bool isAtMinimum(Store& store, const Pick& pick, Host host);

/// Adds the unit to the first live, outgoing line of a sale or transfer that matches and has not been
/// collected, or else appends a line of that date. Returns the position of the line.
int addUnit(Lines& lines, const Pick& pick, QDate date);

} // namespace tarvelo
