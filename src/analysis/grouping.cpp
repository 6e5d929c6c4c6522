#include "analysis/grouping.h"

#include <QRegularExpression>
#include <QSet>

namespace tarvelo {
namespace {

/// What the lines of one row have in common.
struct Identity {
    ArticleKey article;
    QString text;

    friend bool operator==(const Identity&, const Identity&) = default;
    friend size_t qHash(const Identity& identity, size_t seed)
    {
        return qHashMulti(seed, int(identity.article.kind), identity.article.code.value(), identity.text);
    }
};

class Gatherer {
public:
    /// The lines of an article stay apart while their `size` differs.
    void add(const ProductRow& line, const QString& size)
    {
        size_t& position =
            m_positions[line.article ? Identity{*line.article, size} : Identity{{}, line.descrip}];
        if (position == 0) {
            m_rows.push_back(line);
            position = m_rows.size();
        } else {
            m_rows[position - 1].sums += line.sums;
        }
    }

    ProductRows takeRows() { return std::move(m_rows); }

private:
    ProductRows m_rows;
    /// Counted from 1.
    QHash<Identity, size_t> m_positions;
};

void addColours(Store& store, ProductRows& rows)
{
    std::map<Kind, QHash<int, QString>> colours;
    for (ProductRow& row : rows) {
        if (row.article && !colours.contains(row.article->kind))
            colours[row.article->kind] = articleColours(store, row.article->kind);
        row.colorr = row.article ? colours[row.article->kind].value(row.article->code.value()) : "GENERAL";
    }
}

ProductRows ordered(ProductRows rows)
{
    std::ranges::stable_sort(rows, [](const ProductRow& a, const ProductRow& b) {
        return a.sums.unid != b.sums.unid ? a.sums.unid > b.sums.unid : a.descrip > b.descrip;
    });
    return rows;
}

template <class Test>
ProductRows rowsWhere(const ProductRows& rows, Test test)
{
    ProductRows kept;
    std::ranges::copy_if(rows, std::back_inserter(kept), test);
    return kept;
}

} // namespace

Grouping tabla(Store& store, Trade trade, const Selection& selection)
{
    Gatherer sizes;
    forEachLine(store, trade, selection, [&sizes](const ProductRow& line) { sizes.add(line, line.numtal); });
    ProductRows bySize = sizes.takeRows();
    addColours(store, bySize);

    Gatherer articles;
    for (const ProductRow& row : bySize)
        articles.add(row, {});
    return {ordered(articles.takeRows()), ordered(std::move(bySize))};
}

Sums calculos(const ProductRows& rows)
{
    Sums sums;
    for (const ProductRow& row : rows)
        sums += row.sums;
    return sums;
}

ProductRows numtal(const ProductRows& rows, ArticleKey article)
{
    return rowsWhere(rows, [article](const ProductRow& row) { return row.article == article; });
}

ProductRows rowsMeeting(Store& store, const ProductRows& rows, const ArticleFilter& filter)
{
    const Condition condition = articleCondition(filter);
    QSet<int> codes;
    store.forEach(QString("SELECT a.%1 FROM %2 a WHERE %3")
                      .arg(articleCodeColumn(filter.kind), articleTable(filter.kind), condition.sql),
                  condition.values, [&codes](const Row& row) { codes.insert(row.integer(0)); });
    return rowsWhere(rows, [&](const ProductRow& row) {
        return row.article && row.article->kind == filter.kind && codes.contains(row.article->code.value());
    });
}

ProductRows bnue(const ProductRows& rows, const QString& beginning)
{
    const QRegularExpression pattern(
        '^' + QRegularExpression::escape(beginning.trimmed()).replace("\\%", ".*").replace('_', '.'),
        QRegularExpression::CaseInsensitiveOption);
    return rowsWhere(
        rows, [&](const ProductRow& row) { return !row.article && pattern.match(row.descrip).hasMatch(); });
}

} // namespace tarvelo
