#include "picking/pick.h"

#include "data/settings.h"

namespace tarvelo {

Money priceOf(const PriceSet& prices, std::optional<PriceTier> tier)
{
    if (!tier)
        return {};
    switch (*tier) {
    case PriceTier::Estandar: return prices.precio;
    case PriceTier::Normal: return prices.normal;
    case PriceTier::Oferta: return prices.oferta;
    }
    Q_UNREACHABLE();
}

bool Pick::matches(const std::optional<ArticleKey>& lineArticle, const QString& lineDescrip,
                   const QString& lineSize) const
{
    return lineArticle == article && lineDescrip.trimmed() == descrip.trimmed()
           && (!size || lineSize.trimmed() == size->trimmed());
}

Pick pickOf(Store& store, const Article& article, int slot)
{
    const PriceSet& prices = article.pricesOf(slot);
    Pick pick{.article = article.key,
              .descrip = article.descrip,
              .codFisic = article.codFisic,
              .coste = prices.coste,
              .precio = priceOf(prices, readContenedor(store).priceTier),
              .stock = article.esist};
    if (article.sizes().hasSizes()) {
        pick.size = sizeLabels(store, article.key.kind, article.genero).at(slot);
        pick.stock = article.stock.at(size_t(slot));
    }
    return pick;
}

bool isSoldOut(const Pick& pick, Host host)
{
    if (host == Host::Purchase)
        return false;
    return pick.stock == 0 || (pick.stock < 0 && host == Host::Sale && pick.size);
}

bool isAtMinimum(Store& store, const Pick& pick, Host host)
{
    return host != Host::Purchase && pick.stock > 0 && pick.stock <= readContenedor(store).minimumStock;
}

int addUnit(Lines& lines, const Pick& pick, QDate date)
{
    // A collected line stays as it was charged: a unit more would join it at its old price and payment.
    const auto found = std::ranges::find_if(lines, [&](const Line& line) {
        return !line.removed && !line.devuelta && !line.pago
               && pick.matches(line.article, line.descrip, line.numtalla);
    });
    if (found != lines.end()) {
        ++found->cant;
        return int(found - lines.begin());
    }
    Line line{.fecha = date,
              .article = pick.article,
              .codFisic = pick.codFisic,
              .descrip = pick.descrip,
              .coste = pick.coste,
              .precio = pick.precio,
              .prefin = pick.precio};
    if (pick.size)
        line.numtalla = *pick.size;
    lines.push_back(line);
    return int(lines.size()) - 1;
}

} // namespace tarvelo
