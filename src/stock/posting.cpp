/*
 * Turns the units gathered in a Posting into updates of the article tables. Posting::add sums
 * units per article and size label, and apply writes one update for each sum that is not zero,
 * through stocks or stockr. Each update changes the article's total and, where the size has a
 * column, that column too.
 */
#include "stock/posting.h"

#include "data/article.h"
#include "data/settings.h"

namespace tarvelo {
namespace {

/// The gender is the article's present one, which need not be the one that it had when the line was made.
std::optional<QString> stockColumnOf(Store& store, ArticleKey article, const QString& size)
{
    const std::optional<Gender> gender =
        genderFromWord(store.text(QString("SELECT GENERO FROM %1 WHERE %2 = ?")
                                      .arg(articleTable(article.kind), articleCodeColumn(article.kind)),
                                  {article.code}));
    // An unknown gender, a kind without sizes or an unmatched label gives no column, and stocks
    // then changes the total alone.
    if (!gender)
        return std::nullopt;
    const SizeModel& sizes = SizeModel::of(article.kind, *gender);
    if (!sizes.hasSizes())
        return std::nullopt;
    const std::optional<int> slot = slotOfLabel(sizeLabels(store, article.kind, *gender), size.trimmed());
    return slot ? std::optional(sizes.stockColumn(*slot)) : std::nullopt;
}

} // namespace

QString StockError::advice() const
{
    return "EL STOCK DEL PRODUCTO NO SE RESTARAN, PONGASE EN CONTACTO CON SU ADMINISTRADOR";
}

bool stocks(Store& store, ArticleKey article, const QString& size, int units)
{
    try {
        // Both assignments use the same numbered parameter, so total and size column move by the
        // same units in one statement.
        QString changes = "ESIST = ESIST + ?1";
        if (const std::optional<QString> column = stockColumnOf(store, article, size))
            changes += QString(", %1 = %1 + ?1").arg(*column);
        const QString sql = QString("UPDATE %1 SET %2 WHERE %3 = ?2 AND NOT DELETED")
                                .arg(articleTable(article.kind), changes, articleCodeColumn(article.kind));
        return store.execute(sql, {units, article.code}) > 0;
    } catch (const StoreError& error) {
        // Rethrown as StockError so that the user gets its own advice.
        throw StockError(error.text());
    }
}

bool stockr(Store& store, ArticleKey article, const QString& size, int units)
{
    return stocks(store, article, size, -units);
}

void Posting::add(const std::optional<ArticleKey>& article, const QString& size, int units)
{
    if (article)
        m_units[{*article, size}] += units;
}

bool Posting::apply(Store& store) const
{
    Transaction transaction(store);
    bool moved = false;
    for (const auto& [place, units] : m_units) {
        const auto& [article, size] = place;
        // The |= runs each call even when moved is already true; a short-circuiting || would skip
        // the remaining articles.
        if (units > 0)
            moved |= stocks(store, article, size, units);
        else if (units < 0)
            moved |= stockr(store, article, size, -units);
    }
    transaction.commit();
    return moved;
}

} // namespace tarvelo
