#pragma once

#include "stock/line.h"

namespace tarvelo {

/// A discount as the dialog settles it: the percentage that the lines keep, what comes off the price and
/// what is left of it.
struct Discount {
    Percent rate;
    Money amount;
    Money net;

    friend bool operator==(const Discount&, const Discount&) = default;
};

/// How a percentage or an amount typed off a price becomes a discount.
class DiscountRule {
public:
    virtual ~DiscountRule() = default;

    virtual Money price() const = 0;
    virtual Discount at(Percent rate) const = 0;
    /// `amount` is at most the price.
    virtual Discount off(Money amount) const = 0;
};

/// Off one line's unit price. An amount comes off exactly; the percentage is the nearest to it.
class LineDiscount final : public DiscountRule {
public:
    explicit LineDiscount(Money price) : m_price(price) {}

    Money price() const override { return m_price; }
    Discount at(Percent rate) const override;
    Discount off(Money amount) const override;

private:
    Money m_price;
};

/// Off the whole sale: the same percentage off the unit price of every line that it reaches, each line
/// rounded to the cent by itself. The net is the sum of what those lines then come to, which is not always
/// the price less its share, so an amount is met only as nearly as a percentage with two decimals allows.
class SaleDiscount final : public DiscountRule {
public:
    /// What comes back keeps the price at which it was bought, and what was collected the price paid.
    static bool reaches(const Line& line) { return !line.devuelta && !line.pago; }
    /// Gives every line that it reaches, those marked for removal too, `rate` off its unit price.
    static void applyTo(Lines& lines, Percent rate);

    /// Takes the price from the live lines that it reaches.
    explicit SaleDiscount(const Lines& lines);

    Money price() const override { return m_price; }
    Discount at(Percent rate) const override;
    /// The rate whose net comes nearest to the price less `amount`, a cent more rather than a cent less, and
    /// of the rates that come to that net the one nearest to the share typed.
    Discount off(Money amount) const override;

private:
    Money netAt(qint64 hundredths) const;

    Lines m_lines;
    Money m_price;
};

} // namespace tarvelo
