#include "data/article_search.h"

#include "data/lookups.h"

namespace tarvelo {
namespace {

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
    const auto add = [&condition](const char* test, const Value& value) {
        condition.sql += QString(" AND a.%1 ?").arg(test);
        condition.values.push_back(value);
    };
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
    // The master lists are short: sharing their names among the rows is faster than four joins.
    const auto colourNames = namesByKey(colours(store));
    const auto seasonNames = namesByKey(seasons(store));
    const auto familyNames = namesByKey(families(store, filter.kind));
    const auto brandNames = namesByKey(brands(store, filter.kind));

    const Condition condition = articleCondition(filter);
    const QString sql =
        QString("SELECT %1, COD_FISIC, DESCRIP, GENERO, COD_COL, COD_TEM, COD_FAM, COD_MAR FROM %2 a"
                " WHERE %3 ORDER BY DESCRIP COLLATE SPANISH, %1")
            .arg(articleCodeColumn(filter.kind), articleTable(filter.kind), condition.sql);
    return store.rows(sql, condition.values, [&](const Row& row) {
        return ArticleRow{.key = {filter.kind, ArticleCode(row.integer(0))},
                          .codFisic = row.text(1),
                          .descrip = row.text(2),
                          .genero = row.text(3),
                          .colour = colourNames.value(row.integer(4)),
                          .season = seasonNames.value(row.integer(5)),
                          .family = familyNames.value(row.integer(6)),
                          .brand = brandNames.value(row.integer(7))};
    });
}

} // namespace tarvelo
