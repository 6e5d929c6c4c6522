#pragma once

#include <QDateTime>
#include <QString>

namespace tarvelo {

/// "05/03/2026"; empty for the empty date.
QString formatDate(QDate date);
/// "17:42:10"
QString formatTime(QTime time);
/// Reads a complete day/month/four-digit year; anything else gives the empty date.
QDate parseDate(QStringView text);

/// The days from one date to another, both included.
struct DateRange {
    QDate from;
    QDate to;

    /// False when a bound is missing or the start lies after the end.
    bool isValid() const { return from.isValid() && to.isValid() && from <= to; }
    friend bool operator==(const DateRange&, const DateRange&) = default;
};

} // namespace tarvelo
