#include "analysis/grouping.h"

#include <QRegularExpression>
#include <QSet>

namespace tarvelo {
namespace {

/// Gathers rows by article and a text, or by the text alone for lines without an article.
class Gatherer {
public:
    /// Adds `sums` to the row of the article and `text`; `make` gives that row when it does not exist yet.
    template <class Make>
    void add(const std::optional<ArticleKey>& article, const QString& text, const Sums& sums, Make make)
    {
        if (const std::optional<size_t> position = find(article, text)) {
            m_rows[*position].sums += sums;
            return;
        }
        if (article) {
            // The new row goes first in its article's chain.
            size_t& first = m_firstOfArticle[keyOf(*article)];
            m_next.push_back(first);
            first = m_rows.size() + 1;
        } else {
            m_next.push_back(0);
            m_byText.insert(text, m_rows.size());
        }
        m_texts.push_back(text);
        m_rows.push_back(make());
    }

    ProductRows takeRows() { return std::move(m_rows); }

private:
    static quint64 keyOf(ArticleKey article)
    {
        return quint64(article.kind) << 32 | quint32(article.code.value());
    }

    std::optional<size_t> find(const std::optional<ArticleKey>& article, const QString& text) const
    {
        if (!article) {
            const auto found = m_byText.constFind(text);
            return found == m_byText.cend() ? std::nullopt : std::optional(*found);
        }
        // An article has few texts (its sizes), so they are looked through rather than hashed.
        for (size_t link = m_firstOfArticle.value(keyOf(*article)); link != 0; link = m_next[link - 1]) {
            if (m_texts[link - 1] == text)
                return link - 1;
        }
        return std::nullopt;
    }

    ProductRows m_rows;
    /// For each row, what it was gathered by, and the next row of its article, counted from 1.
    std::vector<QString> m_texts;
    std::vector<size_t> m_next;
    /// Counted from 1.
    QHash<quint64, size_t> m_firstOfArticle;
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
        const std::optional<ArticleKey>& article = line.article();
        sizes.add(article, article ? line.numtal() : line.descrip(), line.sums(),
                  [&line] { return line.row(); });
    });
    ProductRows bySize = sizes.takeRows();
    addColours(store, bySize);

    Gatherer articles;
    for (const ProductRow& row : bySize)
        articles.add(row.article, row.article ? QString() : row.descrip, row.sums, [&row] { return row; });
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
