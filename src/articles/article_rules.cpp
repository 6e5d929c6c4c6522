#include "articles/article_rules.h"

#include "articles/kind_traits.h"

#include <numeric>

namespace tarvelo {
namespace {

bool isStocked(const Article& article, int band)
{
    const SizeModel& sizes = article.sizes();
    if (!sizes.isBanded())
        return totexist(article) != 0;
    return std::any_of(article.stock.begin() + sizes.firstSlotOf(band),
                       article.stock.begin() + sizes.lastSlotOf(band) + 1,
                       [](int units) { return units != 0; });
}

QString warningOf(const QString& opening, const Article& article, const QStringList& labels,
                  const std::function<bool(int)>& applies)
{
    const QString& prefix = traitsOf(article.key.kind).sizePrefix;
    QString listed;
    for (int slot = 0; const int units : article.stock) {
        listed += applies(units) ? prefix + labels.value(slot) : QString(u' ');
        ++slot;
    }
    listed = listed.trimmed();
    return listed.isEmpty() ? QString() : opening + listed + ", del Producto";
}

} // namespace

PriceField priceFieldOf(PriceMode mode)
{
    return mode == PriceMode::Normal ? PriceField::Normal : PriceField::Oferta;
}

void pventa(Article& article)
{
    for (PriceSet& prices : article.prices)
        prices.precio = prices[priceFieldOf(article.pventa)];
}

int totexist(const Article& article)
{
    return article.sizes().hasSizes() ? std::reduce(article.stock.begin(), article.stock.end())
                                      : article.esist;
}

std::vector<MissingPrice> missingPrices(const Article& article, const QStringList& labels)
{
    const KindTraits& traits = traitsOf(article.key.kind);
    const SizeModel& sizes = article.sizes();
    std::vector<MissingPrice> missing;
    for (int band = 0; band < sizes.bandCount(); ++band) {
        if (!isStocked(article, band) || !article.prices[size_t(band)][priceFieldOf(article.pventa)].isZero())
            continue;
        missing.push_back({band, sizes.isBanded() ? traits.bandPriceMissing.of(article.pventa)
                                                        .arg(labels.value(sizes.firstSlotOf(band)),
                                                             labels.value(sizes.lastSlotOf(band)))
                                                  : traits.priceMissing.of(article.pventa)});
    }
    return missing;
}

StockWarnings existencias(const Article& article, const QStringList& labels, int minimum)
{
    const auto isSoldOut = [](int units) { return units == 0; };
    const auto isAtMinimum = [minimum](int units) { return units > 0 && units <= minimum; };
    if (!article.sizes().hasSizes()) {
        return {isSoldOut(article.esist) ? "Existencias Agotadas del Producto" : "",
                isAtMinimum(article.esist) ? "Existencias Mínimas del Producto" : ""};
    }
    return {warningOf("Existencias Agotadas", article, labels, isSoldOut),
            warningOf("Existencias Mínimas", article, labels, isAtMinimum)};
}

} // namespace tarvelo
