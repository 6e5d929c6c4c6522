#pragma once

#include "documents/vat_split.h"

namespace tarvelo {

/// What one sold or bought line, or any number of them, adds up to. Returned lines subtract.
struct Sums {
    qint64 unid = 0;
    /// Sales with their VAT, or purchases before it.
    Money importe;
    /// The parts of `importe` that were paid in cash and by card.
    Money contado;
    Money tarjeta;
    /// Sold lines only.
    Money coste;
    /// Bought lines only: their VAT, rounded line by line.
    Money iva;
    /// The same before rounding, in cents x hundredths of a percent.
    qint64 unroundedIva = 0;

    Money ganancia() const { return importe - coste; }
    /// Of bought lines, with the VAT rounded line by line.
    VatSplit roundedByLine() const { return {importe, iva, importe + iva}; }
    /// The same with the VAT of all the lines rounded at once, which can differ by some cents.
    VatSplit roundedOnce() const
    {
        const auto rounded = [](qint64 exact) {
            return Money::fromCents(roundedQuotient(exact, Percent::Whole));
        };
        return {importe, rounded(unroundedIva), rounded(importe.cents() * Percent::Whole + unroundedIva)};
    }

    Sums& operator+=(const Sums& other)
    {
        unid += other.unid;
        importe += other.importe;
        contado += other.contado;
        tarjeta += other.tarjeta;
        coste += other.coste;
        iva += other.iva;
        unroundedIva += other.unroundedIva;
        return *this;
    }
};

} // namespace tarvelo
