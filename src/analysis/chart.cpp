#include "analysis/chart.h"

namespace tarvelo {
namespace {

constexpr int MostSteps = 6;

/// The smallest of 1, 2, 5, 10, 20, 50... euros that crosses the span in few enough steps.
Money roundStep(Money span)
{
    for (Money power = 1_eur;; power = power * 10) {
        for (const int factor : {1, 2, 5}) {
            if (power * factor * MostSteps >= span)
                return power * factor;
        }
    }
}

Money roundedUp(Money amount, Money step)
{
    return step * ((amount.cents() + step.cents() - 1) / step.cents());
}

} // namespace

Datasheet Datasheet::transposed() const
{
    Datasheet turned{.series = categories, .categories = series};
    turned.values.resize(size_t(series.size()));
    for (const std::vector<Money>& category : values) {
        for (size_t index = 0; index < category.size(); ++index)
            turned.values[index].push_back(category[index]);
    }
    return turned;
}

ValueAxis ValueAxis::of(const Datasheet& sheet)
{
    Money lowest;
    Money highest;
    for (const std::vector<Money>& category : sheet.values) {
        for (const Money value : category) {
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
    }
    if (lowest == highest)
        highest = 1_eur;
    const Money step = roundStep(highest - lowest);
    return {-roundedUp(-lowest, step), roundedUp(highest, step), step};
}

} // namespace tarvelo
