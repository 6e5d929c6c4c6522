#pragma once

#include "analysis/selection.h"
#include "analysis/sums.h"
#include "core/article_kind.h"
#include "data/store.h"
#include "documents/vat_split.h"

// Results come by date, then by document number. Sales and purchases go by their header's date, payment
// form and employee, so that a list and its totals always describe the same documents.

namespace tarvelo {

enum class Trade { Sold, Bought };

/// A sold or bought line, or the lines of one product gathered under the texts of the first.
struct ProductRow {
    std::optional<ArticleKey> article;
    QString descrip;
    QString numtal;
    QString codfisic;
    /// Filled in by the grouping.
    QString colorr;
    Sums sums;
};

/// A line as it is read: its article and figures at once, its texts only when they are asked for, since
/// most lines of a long period only add to a row that another line began.
class LineRead {
public:
    LineRead(const Row& row, const QString& kindWord, const QString& numtal, int numtalNumber);

    const std::optional<ArticleKey>& article() const { return m_article; }
    const Sums& sums() const { return m_sums; }
    QString descrip() const;
    const QString& numtal() const { return m_numtal; }
    /// The same for all the lines that read one size label.
    int numtalNumber() const { return m_numtalNumber; }
    /// The whole line, with no colour yet.
    ProductRow row() const;

private:
    const Row& m_row;
    std::optional<ArticleKey> m_article;
    Sums m_sums;
    const QString& m_numtal;
    int m_numtalNumber;
};

/// `visit` must not show anything or wait for the user, nor keep the line.
void forEachLine(Store& store, Trade trade, const Selection& selection,
                 const std::function<void(const LineRead&)>& visit);
Sums sumOfLines(Store& store, Trade trade, const Selection& selection);

/// The colour names of a kind's articles, by article code.
QHash<int, QString> articleColours(Store& store, Kind kind);

struct PurchaseEntry : VatSplit {
    PurchaseNumber number;
    QDate fecha;
    QString nomb;
    QString forpag;
};
std::vector<PurchaseEntry> purchasesOf(Store& store, const Selection& selection);
/// That of the purchase's first line that has one.
std::optional<ArticleKey> firstArticleOf(Store& store, PurchaseNumber purchase);

/// Its VAT is each total less its base, so that the three always add up.
struct ExpenseTotals : VatSplit {
    /// The parts of `total` that were paid in cash and by card.
    Money contado;
    Money tarjeta;
};
ExpenseTotals calculos(const std::vector<PurchaseEntry>& purchases);

struct SentLine {
    QDate fecha;
    std::optional<ArticleKey> article;
    QString descrip;
    QString numtalla;
    /// Positive also on a returned line, whose amounts are negative.
    int cant = 0;
    QString tienda;
    /// Of all the line's units.
    Money coste;
    Money importe;
};
/// A transfer line goes by its own date and shop name.
std::vector<SentLine> sentLinesOf(Store& store, const Selection& selection);

struct SentTotals {
    Money coste;
    Money importe;
};
SentTotals calculos(const std::vector<SentLine>& lines);

} // namespace tarvelo
