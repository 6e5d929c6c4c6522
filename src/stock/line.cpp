/*
 * Keeps a returned line's count as it is and negates its amounts, so sumOf can add count times
 * amount without testing the flag. Also turns an article into the kind word of a stored row and
 * back.
 */
#include "stock/line.h"

namespace tarvelo {

void Line::devolver()
{
    devuelta = !devuelta;
    coste = -coste;
    precio = -precio;
    prefin = -prefin;
}

Line Line::mirrored(int units, QDate date) const
{
    Line mirror = *this;
    mirror.devolver();
    // With no key the mirror is saved as a new row and leaves the line it takes back untouched.
    mirror.key = {};
    mirror.fecha = date;
    mirror.cant = units;
    mirror.tipPago = Line{}.tipPago;
    mirror.pago = false;
    return mirror;
}

Money sumOf(const Lines& lines, Money Line::*amount)
{
    Money sum;
    for (const Line& line : lines) {
        if (!line.removed)
            sum += line.*amount * line.cant;
    }
    return sum;
}

QString lineKindWord(const std::optional<ArticleKey>& article)
{
    return article ? kindWord(article->kind) : "NUEVO";
}

std::optional<ArticleKey> lineArticle(QStringView kindWord, int code)
{
    const std::optional<Kind> kind = kindFromWord(kindWord);
    if (!kind || code == 0)
        return std::nullopt;
    return ArticleKey{*kind, ArticleCode(code)};
}

} // namespace tarvelo
