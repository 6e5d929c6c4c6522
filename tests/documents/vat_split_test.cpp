#include "documents/vat_split.h"
#include "support/matchers.h"

namespace tarvelo {

TEST(VatSplit, BaseAndVatAddUpToTheTotal)
{
    const struct {
        Money total;
        Percent rate;
        VatSplit expected;
    } cases[] = {
        {121_eur, 21_pct, {100_eur, 21_eur, 121_eur}},
        {50_eur, 10_pct, {45.45_eur, 4.55_eur, 50_eur}},
        {-60.50_eur, 21_pct, {-50_eur, -10.50_eur, -60.50_eur}},
        {9.12_eur, 21_pct, {7.54_eur, 1.58_eur, 9.12_eur}},
    };
    for (const auto& [total, rate, expected] : cases)
        EXPECT_EQ(VatSplit::of(total, rate), expected) << total.cents();
}

TEST(VatSplit, DaysAreTotalledInTheOrderOfTheirFirstAppearance)
{
    const QDate second(2026, 3, 2);
    const QDate third(2026, 3, 3);
    const VatSplit sale{100_eur, 21_eur, 121_eur};
    const std::vector<DayTotal> days = imptotales<DayTotal>({{sale, third}, {sale, second}, {sale, third}});
    ASSERT_THAT(days, SizeIs(2));
    EXPECT_EQ(days[0].fecha, third);
    EXPECT_EQ(VatSplit(days[0]), VatSplit(200_eur, 42_eur, 242_eur));
    EXPECT_EQ(VatSplit(days[1]), sale);
}

} // namespace tarvelo
