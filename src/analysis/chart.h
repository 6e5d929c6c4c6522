#pragma once

#include "core/money.h"

#include <QStringList>

#include <vector>

namespace tarvelo {

/// What a bar chart shows: for each category, one bar of every series.
struct Datasheet {
    QStringList series;
    QStringList categories;
    /// By category, then by series.
    std::vector<std::vector<Money>> values;
    /// The series follow one another, as the months of a year, and are shaded light to dark.
    bool ordered = false;

    /// The same bars with the categories as series.
    Datasheet transposed() const;
};

/// A scale of round amounts that holds zero and every value of a sheet.
struct ValueAxis {
    Money lowest;
    Money highest;
    Money step;

    static ValueAxis of(const Datasheet& sheet);
    friend bool operator==(const ValueAxis&, const ValueAxis&) = default;
};

} // namespace tarvelo
