#pragma once

#include "core/money.h"

namespace tarvelo {

/// A share taken off a price. It is held as a fraction, so that one typed in euros comes out exactly.
class Discount {
public:
    Discount() = default;
    explicit Discount(Percent rate) : m_off(rate.hundredths()) {}
    /// Nothing can be taken off a price of 0.
    Discount(Money amount, Money price)
    {
        if (!price.isZero()) {
            m_off = amount.cents();
            m_whole = price.cents();
        }
    }

    Percent percent() const
    {
        return Percent::fromHundredths(roundedQuotient(m_off * Percent::Whole, m_whole));
    }
    Money netOf(Money price) const { return price.scaled(m_whole - m_off, m_whole); }
    Money amountOf(Money price) const { return price - netOf(price); }

private:
    qint64 m_off = 0;
    qint64 m_whole = Percent::Whole;
};

} // namespace tarvelo
