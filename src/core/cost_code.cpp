/*
 * Replaces each digit of a cost by a letter of the key word and keeps sign and decimal point.
 */
#include "core/cost_code.h"

namespace tarvelo {

QString codificar(Money cost, const QString& palabra)
{
    if (cost.isZero() || palabra.trimmed().isEmpty())
        return {};
    const QString digits = cost.toPlainString().replace(u',', u'.');
    QString code;
    for (const QChar character : digits) {
        // With "ABCDEFGHIJ", 12,50 becomes "AB.EJ"; a digit beyond a short word's end vanishes.
        if (character.isDigit())
            code += palabra.mid((character.digitValue() + 9) % 10, 1).trimmed();
        else
            code += character;
    }
    return code;
}

} // namespace tarvelo
