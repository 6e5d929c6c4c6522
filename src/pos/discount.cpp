#include "pos/discount.h"

namespace tarvelo {
namespace {

/// The share of `price` that `amount` is, to the nearest hundredth of a percent; 0 of a price of 0.
qint64 shareOf(Money amount, Money price)
{
    return price.isZero() ? 0 : roundedQuotient(amount.cents() * Percent::Whole, price.cents());
}

/// The smallest rate, in hundredths, for which `holds` is true, or one past 100 % when there is none.
/// `holds` must stay true once it is.
template <class Test>
qint64 firstRate(Test holds)
{
    qint64 low = 0;
    qint64 high = Percent::Whole + 1;
    while (low < high) {
        const qint64 middle = (low + high) / 2;
        if (holds(middle))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

} // namespace

Discount LineDiscount::at(Percent rate) const
{
    const Money net = m_price.less(rate);
    return {rate, m_price - net, net};
}

Discount LineDiscount::off(Money amount) const
{
    return {Percent::fromHundredths(shareOf(amount, m_price)), amount, m_price - amount};
}

void SaleDiscount::applyTo(Lines& lines, Percent rate)
{
    for (Line& line : lines) {
        if (reaches(line)) {
            line.dto = rate;
            line.precio = line.prefin.less(rate);
        }
    }
}

SaleDiscount::SaleDiscount(const Lines& lines)
{
    std::ranges::copy_if(lines, std::back_inserter(m_lines),
                         [](const Line& line) { return reaches(line) && !line.removed; });
    m_price = sumOf(m_lines, &Line::prefin);
}

Money SaleDiscount::netAt(qint64 hundredths) const
{
    Lines discounted = m_lines;
    applyTo(discounted, Percent::fromHundredths(hundredths));
    return sumOf(discounted, &Line::precio);
}

Discount SaleDiscount::at(Percent rate) const
{
    const Money net = netAt(rate.hundredths());
    return {rate, m_price - net, net};
}

Discount SaleDiscount::off(Money amount) const
{
    // The net falls as the rate grows, since no line that the discount reaches is worth less than 0, and
    // it is 0 at 100 %. The nearest nets to the one wanted are the first at or below it and the one before.
    const Money wanted = m_price - amount;
    const qint64 under = firstRate([&](qint64 rate) { return netAt(rate) <= wanted; });
    Money net = netAt(under);
    if (under > 0) {
        const Money over = netAt(under - 1);
        if (over - wanted <= wanted - net)
            net = over;
    }
    const qint64 first = firstRate([&](qint64 rate) { return netAt(rate) <= net; });
    const qint64 last = firstRate([&](qint64 rate) { return netAt(rate) < net; }) - 1;
    const qint64 rate = std::clamp(shareOf(amount, m_price), first, last);
    return {Percent::fromHundredths(rate), m_price - net, net};
}

} // namespace tarvelo
