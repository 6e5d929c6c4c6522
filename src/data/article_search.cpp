/*
 * Searches the articles of one kind and gives each row the names of its colour, season, family and
 * brand. The filter becomes SQL text with a list of values, and the names come from master lists
 * read once before the query. searchArticles only collects what forEachArticle visits, so both
 * share one query and one order.
 */
#include "data/article_search.h"

#include "data/lookups.h"

namespace tarvelo {
namespace {

// A key that is missing here yields an empty string from value(), which is how a master row that
// is gone shows an empty name.
QHash<int, QString> namesByKey(const NamedList& list)
{
    QHash<int, QString> names;
    for (const Named& entry : list)
        names.insert(entry.key, entry.name);
    return names;
}

} // namespace

Condition articleCondition(const ArticleFilter& filter)
{
    Condition condition{"NOT a.DELETED"};
    // Text and value are added together because each "?" takes the next value in order. A brand of
    // 7 adds " AND a.COD_MAR = ?" and the value 7. `test` goes into the SQL as it is, so it must
    // be fixed text, never something typed.
    const auto add = [&condition](const char* test, const Value& value) {
        condition.sql += QString(" AND a.%1 ?").arg(test);
        condition.values.push_back(value);
    };
    // Typed "bota " becomes the value "bota%"; blanks alone set no condition.
    if (const QString text = filter.descrip.trimmed(); !text.isEmpty())
        add("DESCRIP LIKE", text + '%');
    if (const QString text = filter.codFisic.trimmed(); !text.isEmpty())
        add("COD_FISIC LIKE", text + '%');
    if (filter.colour)
        add("COD_COL =", filter.colour);
    if (filter.brand)
        add("COD_MAR =", filter.brand);
    if (filter.family)
        add("COD_FAM =", filter.family);
    if (filter.season)
        add("COD_TEM =", filter.season);
    if (filter.gender)
        add("GENERO =", genderWord(*filter.gender));
    if (filter.priceMode)
        add("PVENTA =", priceModeWord(*filter.priceMode));
    return condition;
}

std::vector<ArticleRow> searchArticles(Store& store, const ArticleFilter& filter)
{
    std::vector<ArticleRow> rows;
    forEachArticle(store, filter, {},
                   [&rows](ArticleRow article, const Row&) { rows.push_back(std::move(article)); });
    return rows;
}

void forEachArticle(Store& store, const ArticleFilter& filter, const QStringList& moreColumns,
                    const std::function<void(ArticleRow, const Row&)>& visit)
{
    // The master lists are short: sharing their names among the rows is faster than four joins.
    const auto colourNames = namesByKey(colours(store));
    const auto seasonNames = namesByKey(seasons(store));
    // Families and brands are listed by kind, while colours and seasons are shared by all kinds.
    const auto familyNames = namesByKey(families(store, filter.kind));
    const auto brandNames = namesByKey(brands(store, filter.kind));

    const Condition condition = articleCondition(filter);
    const QString code = articleCodeColumn(filter.kind);
    // The caller's columns go first so that it can read them from index 0, whatever follows them.
    const QStringList columns =
        moreColumns + QStringList{code, "COD_FISIC, DESCRIP, GENERO, COD_COL, COD_TEM, COD_FAM, COD_MAR"};
    const QString sql = QString("SELECT %1 FROM %2 a WHERE %3 ORDER BY DESCRIP COLLATE SPANISH, %4")
                            .arg(columns.join(", "), articleTable(filter.kind), condition.sql, code);
    // With two extra columns this is 2: the code is read at 2, the description at 4 and the brand
    // at 9. The offsets below must follow the order of the list above.
    const int first = int(moreColumns.size());
    store.forEach(sql, condition.values, [&](const Row& row) {
        visit({.key = {filter.kind, ArticleCode(row.integer(first))},
               .codFisic = row.text(first + 1),
               .descrip = row.text(first + 2),
               .genero = row.text(first + 3),
               .colour = colourNames.value(row.integer(first + 4)),
               .season = seasonNames.value(row.integer(first + 5)),
               .family = familyNames.value(row.integer(first + 6)),
               .brand = brandNames.value(row.integer(first + 7))},
              row);
    });
}

} // namespace tarvelo
