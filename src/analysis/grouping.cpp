#include "analysis/grouping.h"

#include <QRegularExpression>
#include <QSet>

namespace tarvelo {
namespace {

/// Gathers rows by article and a number, or by a text for lines without an article.
class Gatherer {
public:
    /// Adds `sums` to the row of the article and `part`; `make` gives that row when it does not exist yet.
    template <class Make>
    void add(ArticleKey article, int part, const Sums& sums, Make make)
    {
        add(m_byArticle[{quint64(article.kind) << 32 | quint32(article.code.value()), part}], sums, make);
    }

    template <class Make>
    void add(const QString& text, const Sums& sums, Make make)
    {
        add(m_byText[text], sums, make);
    }

    ProductRows takeRows() { return std::move(m_rows); }

private:
    /// `position` is counted from 1, and 0 until the row exists.
    template <class Make>
    void add(size_t& position, const Sums& sums, Make make)
    {
        if (position == 0) {
            m_rows.push_back(make());
            position = m_rows.size();
        } else {
            m_rows[position - 1].sums += sums;
        }
    }

    ProductRows m_rows;
    QHash<std::pair<quint64, int>, size_t> m_byArticle;
    QHash<QString, size_t> m_byText;
};

void addColours(Store& store, ProductRows& rows)
{
    std::array<std::optional<QHash<int, QString>>, AllKinds.size()> colours;
    for (ProductRow& row : rows) {
        if (!row.article) {
            row.colorr = "GENERAL";
            continue;
        }
        std::optional<QHash<int, QString>>& ofKind = colours[size_t(row.article->kind)];
        if (!ofKind)
            ofKind = articleColours(store, row.article->kind);
        row.colorr = ofKind->value(row.article->code.value());
    }
}

/// Ranks descriptions from A to Z, comparing each distinct one with the others once.
class Alphabet {
public:
    explicit Alphabet(const ProductRows& rows)
    {
        std::vector<QString> texts;
        for (const ProductRow& row : rows) {
            if (!m_ranks.contains(row.descrip)) {
                m_ranks.insert(row.descrip, 0);
                texts.push_back(row.descrip);
            }
        }
        std::ranges::sort(texts);
        for (size_t rank = 0; rank < texts.size(); ++rank)
            m_ranks[texts[rank]] = int(rank);
    }

    int rankOf(const QString& descrip) const { return m_ranks.value(descrip); }

private:
    QHash<QString, int> m_ranks;
};

/// Sorts by numbers alone: the units, the rank of the description, and the position, which breaks the
/// remaining ties as a stable sort would.
ProductRows ordered(ProductRows rows, const Alphabet& alphabet)
{
    struct Key {
        qint64 unid;
        int rank;
        int position;
    };
    std::vector<Key> keys;
    keys.reserve(rows.size());
    for (const ProductRow& row : rows)
        keys.push_back({row.sums.unid, alphabet.rankOf(row.descrip), int(keys.size())});
    std::ranges::sort(keys, [](const Key& a, const Key& b) {
        return std::tie(b.unid, b.rank, a.position) < std::tie(a.unid, a.rank, b.position);
    });
    ProductRows sorted;
    sorted.reserve(rows.size());
    for (const Key& key : keys)
        sorted.push_back(std::move(rows[size_t(key.position)]));
    return sorted;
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
    forEachLine(store, trade, selection, [&sizes](const LineRead& line) {
        const auto make = [&line] { return line.row(); };
        if (const std::optional<ArticleKey>& article = line.article())
            sizes.add(*article, line.numtalNumber(), line.sums(), make);
        else
            sizes.add(line.descrip(), line.sums(), make);
    });
    ProductRows bySize = sizes.takeRows();
    addColours(store, bySize);

    Gatherer articles;
    for (const ProductRow& row : bySize) {
        const auto copy = [&row] { return row; };
        if (row.article)
            articles.add(*row.article, 0, row.sums, copy);
        else
            articles.add(row.descrip, row.sums, copy);
    }
    // Every description of an article's row is also one of its sizes'.
    const Alphabet alphabet(bySize);
    return {ordered(articles.takeRows(), alphabet), ordered(std::move(bySize), alphabet)};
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
