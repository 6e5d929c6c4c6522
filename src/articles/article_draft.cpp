#include "articles/article_draft.h"

#include "articles/article_rules.h"
#include "articles/kind_traits.h"

namespace tarvelo {
namespace {

/// Gives the article a 0 for each slot and band that it lacks.
void fillWithZeros(Article& article)
{
    article.stock.resize(size_t(article.sizes().slotCount()));
    article.prices.resize(size_t(article.sizes().bandCount()));
}

/// `stored` with the changes that turned `read` into `edited`.
Article merged(Article stored, const Article& read, const Article& edited)
{
    const auto take = [&](auto part) {
        if (std::invoke(part, edited) != std::invoke(part, read))
            std::invoke(part, stored) = std::invoke(part, edited);
    };
    const auto takeEach = [&](auto... parts) { (take(parts), ...); };
    takeEach(&Article::codFisic, &Article::descrip, &Article::genero, &Article::brand, &Article::family,
             &Article::season, &Article::colour, &Article::supplier, &Article::foto, &Article::pventa,
             &Article::esist);

    if (&edited.sizes() != &read.sizes()) {
        stored.stock = edited.stock;
        stored.prices = edited.prices;
    } else if (&stored.sizes() == &read.sizes()) {
        for (size_t slot = 0; slot < read.stock.size(); ++slot)
            take([slot](auto& article) -> auto& { return article.stock[slot]; });
        for (size_t band = 0; band < read.prices.size(); ++band) {
            for (const auto price : {&PriceSet::coste, &PriceSet::normal, &PriceSet::oferta})
                take([=](auto& article) -> auto& { return article.prices[band].*price; });
        }
    }
    return stored;
}

Article withSaveRules(Article article)
{
    if (article.codFisic.trimmed().isEmpty())
        article.codFisic = "0";
    article.esist = totexist(article);
    pventa(article);
    return article;
}

} // namespace

ArticleDraft ArticleDraft::nuevo(Kind kind, QDate today)
{
    ArticleDraft draft({.key = {kind}, .fechAlt = today});
    fillWithZeros(draft.m_article);
    return draft;
}

ArticleDraft ArticleDraft::modificar(const Article& article)
{
    ArticleDraft draft(article);
    draft.m_asRead = article;
    return draft;
}

ArticleDraft ArticleDraft::duplicar(Article source, QDate today)
{
    source.key.code = {};
    source.fechAlt = today;
    ArticleDraft draft(std::move(source));
    draft.m_holdsCopiedFigures = true;
    return draft;
}

void ArticleDraft::setGender(Gender gender)
{
    if (gender != m_article.genero && hasSizes(m_article.key.kind)) {
        Figures& aside = m_setAside[m_article.genero] = {m_article.stock, m_article.prices};
        if (std::exchange(m_holdsCopiedFigures, false)) {
            aside.stock.clear();
            if (!m_article.sizes().isBanded())
                aside.prices.clear();
        }
        m_article.stock = m_setAside[gender].stock;
        m_article.prices = m_setAside[gender].prices;
    }
    m_article.genero = gender;
    fillWithZeros(m_article);
}

Article ArticleDraft::save(Store& store) const
{
    Transaction transaction(store);
    ArticleKey key = m_article.key;
    if (!m_asRead)
        key = insertArticle(store, withSaveRules(m_article));
    else if (const std::optional<Article> stored = readArticle(store, key))
        updateArticle(store, withSaveRules(merged(*stored, *m_asRead, m_article)));
    else
        throw Failure("El Producto ha sido eliminado desde otro puesto y no se puede modificar");
    Article saved = readArticle(store, key).value();
    transaction.commit();
    return saved;
}

} // namespace tarvelo
