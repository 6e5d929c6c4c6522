#pragma once

#include <QString>

#include <compare>
#include <optional>

namespace tarvelo {

/// numerator / denominator, halves rounded away from zero.
constexpr qint64 roundedQuotient(qint64 numerator, qint64 denominator)
{
    const bool negative = (numerator < 0) != (denominator < 0);
    const qint64 n = qAbs(numerator);
    const qint64 d = qAbs(denominator);
    const qint64 quotient = (2 * n + d) / (2 * d);
    return negative ? -quotient : quotient;
}

/// A percentage with two decimals.
class Percent {
public:
    /// 100 %, in hundredths.
    static constexpr qint64 Whole = 10'000;

    constexpr Percent() = default;
    static constexpr Percent fromHundredths(qint64 hundredths) { return Percent(hundredths); }
    /// Reads what Money::parse reads.
    static std::optional<Percent> parse(QStringView text);

    constexpr qint64 hundredths() const { return m_hundredths; }
    constexpr bool isZero() const { return m_hundredths == 0; }

    /// "10,00"
    QString toString() const;
    /// "21", "5,5": without the decimals that are zero.
    QString toShortString() const;

    friend constexpr auto operator<=>(Percent, Percent) = default;

private:
    constexpr explicit Percent(qint64 hundredths) : m_hundredths(hundredths) {}

    qint64 m_hundredths = 0;
};

/// An amount in whole cents. Whatever divides computes exactly and rounds once, half away from zero.
class Money {
public:
    constexpr Money() = default;
    static constexpr Money fromCents(qint64 cents) { return Money(cents); }
    /// Reads "12,5", "12.50", "-3" and "1.234,50 €". More than two decimals are refused.
    static std::optional<Money> parse(QStringView text);

    constexpr qint64 cents() const { return m_cents; }
    constexpr bool isZero() const { return m_cents == 0; }
    constexpr bool isNegative() const { return m_cents < 0; }
    constexpr bool isPositive() const { return m_cents > 0; }
    constexpr Money abs() const { return Money(qAbs(m_cents)); }

    /// This amount x numerator / denominator.
    constexpr Money scaled(qint64 numerator, qint64 denominator) const
    {
        return Money(roundedQuotient(m_cents * numerator, denominator));
    }
    /// The given percentage of this amount.
    constexpr Money share(Percent rate) const { return scaled(rate.hundredths(), Percent::Whole); }
    /// This amount after a discount.
    constexpr Money less(Percent rate) const
    {
        return scaled(Percent::Whole - rate.hundredths(), Percent::Whole);
    }
    /// The base of this amount, which includes VAT at the given rate.
    constexpr Money netOf(Percent rate) const
    {
        return scaled(Percent::Whole, Percent::Whole + rate.hundredths());
    }

    /// "1.234,50 €"
    QString toString() const;
    /// "1234,50", as it is typed.
    QString toPlainString() const;

    constexpr Money operator-() const { return Money(-m_cents); }
    constexpr Money& operator+=(Money other) { return *this = *this + other; }
    constexpr Money& operator-=(Money other) { return *this = *this - other; }
    friend constexpr Money operator+(Money a, Money b) { return Money(a.m_cents + b.m_cents); }
    friend constexpr Money operator-(Money a, Money b) { return Money(a.m_cents - b.m_cents); }
    friend constexpr Money operator*(Money price, qint64 units) { return Money(price.m_cents * units); }
    friend constexpr auto operator<=>(Money, Money) = default;

private:
    constexpr explicit Money(qint64 cents) : m_cents(cents) {}

    qint64 m_cents = 0;
};

namespace detail {
consteval qint64 literalHundredths(const char* digit)
{
    qint64 value = 0;
    for (; *digit && *digit != '.'; ++digit)
        value = value * 10 + (*digit - '0');
    if (*digit)
        ++digit;
    for (int decimal = 0; decimal < 2; ++decimal)
        value = value * 10 + (*digit ? *digit++ - '0' : 0);
    return value;
}
} // namespace detail

consteval Money operator""_eur(const char* digits)
{
    return Money::fromCents(detail::literalHundredths(digits));
}

consteval Percent operator""_pct(const char* digits)
{
    return Percent::fromHundredths(detail::literalHundredths(digits));
}

} // namespace tarvelo
