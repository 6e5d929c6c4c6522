#pragma once

#include "data/article.h"

#include <map>

namespace tarvelo {

/// An article while it is being created, modified or duplicated. Nothing is stored before save().
class ArticleDraft {
public:
    static ArticleDraft nuevo(Kind kind, QDate today);
    static ArticleDraft modificar(const Article& article);
    /// A new article that starts as a copy, stock included.
    static ArticleDraft duplicar(Article source, QDate today);

    /// Holds the stock and prices of the present gender, which only setGender() may change.
    Article& article() { return m_article; }
    const Article& article() const { return m_article; }

    /// Sets the present gender's stock and prices aside, to return if that gender is chosen again.
    /// A duplicate's first change drops its stock and adult prices instead: they were another size range's.
    void setGender(Gender gender);

    /// Stores the article and returns it as stored. Of a modification only what was changed is taken, so
    /// whatever other workstations wrote since it was read, such as the units of a sale, is kept.
    Article save(Store& store) const;

private:
    struct Figures {
        std::vector<int> stock;
        std::vector<PriceSet> prices;
    };

    explicit ArticleDraft(Article article) : m_article(std::move(article)) {}

    Article m_article;
    /// Set for a modification.
    std::optional<Article> m_asRead;
    std::map<Gender, Figures> m_setAside;
    bool m_holdsCopiedFigures = false;
};

} // namespace tarvelo
