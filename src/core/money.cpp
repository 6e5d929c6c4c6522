/*
 * Formats and parses amounts and percentages, both held as whole hundredths, without floating
 * point. Money and Percent share the two helpers and differ in grouping and in the euro sign.
 */
#include "core/money.h"

#include <QRegularExpression>

namespace tarvelo {
namespace {

enum class Thousands { Plain, Grouped };

QString formatHundredths(qint64 value, Thousands thousands)
{
    // Three digits at least leave one before the comma: 5 becomes "005" and then "0,05".
    QString text = QString::number(qAbs(value)).rightJustified(3, u'0');
    const qsizetype comma = text.size() - 2;
    text.insert(comma, u',');
    if (thousands == Thousands::Grouped) {
        // Working leftwards keeps the remaining positions valid, and stopping at 0 avoids a
        // leading point.
        for (qsizetype at = comma - 3; at > 0; at -= 3)
            text.insert(at, u'.');
    }
    return value < 0 ? u'-' + text : text;
}

std::optional<qint64> parseHundredths(QStringView input)
{
    QString text = input.toString().remove(u'€').trimmed();
    // With a comma present, points are mere grouping. Without one, a point is the decimal sign, so
    // "1.234" is refused for its three decimals.
    if (text.contains(u','))
        text.remove(u'.');

    static const QRegularExpression number("^(-?)([0-9]{0,15})(?:[.,]([0-9]{0,2}))?$");
    const QRegularExpressionMatch match = number.match(text);
    // The pattern also matches an empty text, "-" and ","; these have no digits and are refused
    // here.
    if (!match.hasMatch() || match.capturedLength(2) + match.capturedLength(3) == 0)
        return std::nullopt;
    // "12,5" is padded to 12 and 50, giving 1250. At most 17 digits result, which fit in qint64.
    const qint64 value = (match.captured(2) + match.captured(3).leftJustified(2, u'0')).toLongLong();
    return match.capturedLength(1) > 0 ? -value : value;
}

} // namespace

std::optional<Percent> Percent::parse(QStringView text)
{
    const auto hundredths = parseHundredths(text);
    return hundredths ? std::optional(Percent(*hundredths)) : std::nullopt;
}

QString Percent::toString() const
{
    return formatHundredths(m_hundredths, Thousands::Plain);
}

QString Percent::toShortString() const
{
    // 21,00 loses three characters and becomes "21"; 5,50 loses one and becomes "5,5".
    return toString().chopped(m_hundredths % 100 == 0 ? 3 : m_hundredths % 10 == 0 ? 1 : 0);
}

std::optional<Money> Money::parse(QStringView text)
{
    const auto cents = parseHundredths(text);
    return cents ? std::optional(Money(*cents)) : std::nullopt;
}

QString Money::toString() const
{
    return formatHundredths(m_cents, Thousands::Grouped) + QStringLiteral(" €");
}

QString Money::toPlainString() const
{
    return formatHundredths(m_cents, Thousands::Plain);
}

} // namespace tarvelo
