#pragma once

#include "core/article_kind.h"
#include "core/money.h"

#include <QDate>

#include <vector>

namespace tarvelo {

using LineKey = Code<struct LineTag>;

/// A line of a sale or of a transfer. With no member given it is the free line, "VARIOS".
///
/// It holds nothing about what was posted to stock: a save reads that from the stored row.
struct Line {
    /// 0 until the line is stored.
    LineKey key;
    QDate fecha;
    /// Nothing on a free line or a voucher, which never move stock.
    std::optional<ArticleKey> article;
    QString codFisic = "0";
    QString descrip = "VARIOS";
    QString numtalla = "----";
    /// Never negative, not even on a returned line.
    int cant = 1;
    Money coste;
    /// The unit price after the discount.
    Money precio;
    /// The units come back into the shop. Test this, never a sign: a returned line may be worth 0.
    bool devuelta = false;
    /// Marked for removal: it counts in no total and the next save purges it.
    bool removed = false;

    // Sales only.
    /// The unit price before the discount.
    Money prefin;
    Percent dto;
    QString tipPago = "NINGUNA";
    bool pago = false;

    // Transfers only.
    QString tienda;

    /// Turns an ordinary line into a returned one, or back, and negates its amounts.
    void devolver();
    /// A new, uncollected line that takes back `units` of this one.
    Line mirrored(int units, QDate date) const;

    friend bool operator==(const Line&, const Line&) = default;
};
using Lines = std::vector<Line>;

/// The sum of one unit amount times the units, over the lines not marked for removal.
Money sumOf(const Lines& lines, Money Line::*amount);

/// How a stored line of any document names its article's kind; "NUEVO" when it has no article.
QString lineKindWord(const std::optional<ArticleKey>& article);
/// The article behind a stored line's kind word and code.
std::optional<ArticleKey> lineArticle(QStringView kindWord, int code);

} // namespace tarvelo
