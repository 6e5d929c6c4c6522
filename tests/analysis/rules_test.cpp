#include "analysis/bar_chart.h"
#include "analysis/grouping.h"
#include "analysis/period.h"
#include "small_shop.h"

namespace tarvelo {
namespace {

const Selection Year2024{boundsOf(Period::Anual, {2024, 1, 1})};
const QDate Day(2024, 6, 1);

QStringList brief(const ProductRows& rows)
{
    QStringList texts;
    for (const ProductRow& row : rows) {
        texts << QString("%1 %2 %3 %4 %5")
                     .arg(row.sums.unid)
                     .arg(row.descrip, row.numtal, row.colorr, row.sums.importe.toPlainString());
    }
    return texts;
}

using Groups = SmallShop;

} // namespace

TEST(Periods, AreTakenAroundToday)
{
    const std::tuple<Period, QDate, QString> cases[] = {
        {Period::Diario, {2026, 3, 5}, "05/03/2026"},
        {Period::Mensual, {2024, 2, 10}, "01/02/2024 - 29/02/2024"},
        {Period::Mensual, {2100, 2, 10}, "01/02/2100 - 28/02/2100"},
        {Period::Mensual, {2026, 11, 30}, "01/11/2026 - 30/11/2026"},
        {Period::Trimestral, {2026, 6, 30}, "01/04/2026 - 30/06/2026"},
        {Period::Trimestral, {2026, 10, 1}, "01/10/2026 - 31/12/2026"},
        {Period::Anual, {2026, 12, 31}, "01/01/2026 - 31/12/2026"},
    };
    for (const auto& [period, today, expected] : cases)
        EXPECT_EQ(formatPeriod(boundsOf(period, today)), expected);
}

TEST(Charts, AxisHoldsZeroAndEveryValueInRoundSteps)
{
    const std::pair<std::vector<Money>, ValueAxis> cases[] = {
        {{0_eur}, {0_eur, 1_eur, 1_eur}},
        {{95.50_eur, 48_eur}, {0_eur, 100_eur, 20_eur}},
        {{120_eur, -13_eur}, {-50_eur, 150_eur, 50_eur}},
        {{-0.01_eur}, {-1_eur, 0_eur, 1_eur}},
        {{2345678.90_eur}, {0_eur, 2500000_eur, 500000_eur}},
    };
    for (const auto& [values, axis] : cases)
        EXPECT_EQ(ValueAxis::of({.values = {values}}), axis) << values.front().toString().toStdString();
}

TEST(Charts, BarsAreInProportionAndNegativeOnesHangFromZero)
{
    BarChart chart({{"VENTAS", "COSTES"}, {"DIARIO"}, {{100_eur, -50_eur}}});
    const QImage picture = chart.grab().toImage();
    const auto barOf = [&](const QColor& colour) {
        QRect bar;
        // Runs this long leave out the legend's swatches.
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x + 30 < picture.width(); x += 10) {
                if (picture.pixelColor(x, y) == colour && picture.pixelColor(x + 30, y) == colour)
                    bar |= QRect(x, y, 30, 1);
            }
        }
        return bar;
    };
    const QRect ventas = barOf(theme::Series[0]);
    const QRect costes = barOf(theme::Series[1]);
    EXPECT_GT(costes.height(), 50);
    EXPECT_NEAR(ventas.height(), 2 * costes.height(), 2);
    EXPECT_EQ(costes.top(), ventas.bottom() + 1);
}

TEST(Charts, MonthsOfAYearGoFromLightToDarkInBothGroups)
{
    Datasheet months{.series = {"VENTAS", "COSTES"}};
    for (int month = 1; month <= 12; ++month) {
        months.categories << QString::number(month);
        months.values.push_back({100_eur, 60_eur});
    }
    months = months.transposed();
    months.ordered = true;
    BarChart chart(months);
    chart.resize(chart.sizeHint());
    const QImage picture = chart.grab().toImage();

    // The row through most bars, off the scale's lines; runs this wide leave out the legend's swatches.
    std::vector<QColor> bars;
    for (int y = 0; y < picture.height(); ++y) {
        std::vector<QColor> row;
        for (int x = 0, run = 0; x < picture.width(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            run = x > 0 && colour == picture.pixelColor(x - 1, y) ? run + 1 : 1;
            const bool ground =
                colour == theme::Ground || colour == theme::Card || colour == theme::DeepGround;
            if (run == 16 && !ground)
                row.push_back(colour);
        }
        if (row.size() > bars.size())
            bars = row;
    }
    const auto luminance = [](const QColor& colour) {
        const auto linear = [](double channel) { return std::pow(channel, 2.2); };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
               + 0.0722 * linear(colour.blueF());
    };
    ASSERT_EQ(bars.size(), 24u);
    for (size_t month = 1; month < 12; ++month) {
        EXPECT_LT(luminance(bars[month]), luminance(bars[month - 1])) << month;
        EXPECT_EQ(bars[month + 12], bars[month]) << month;
    }
    EXPECT_EQ(bars[11], theme::Ink);
    // The lightest bar still stands out on the card.
    EXPECT_GT((luminance(theme::Card) + 0.05) / (luminance(bars[0]) + 0.05), 1.5);
}

TEST_F(Groups, LinesJoinByArticleAndOnlyFreeLinesByDescription)
{
    const Article twin = addArticle(Kind::Calzado, Gender::Senora, "BOTIN", 50_eur);
    Line renamed = line(botin, "40");
    renamed.descrip = "OTRO NOMBRE";
    Line padded = line(botin, "38");
    padded.numtalla = " 38 ";
    // BOTIN and CAMISA have the same code, each in its kind.
    sell(Day, "CONTADO", admin,
         {freeLine("BOTIN", 1_eur), line(botin, "38"), line(twin, "38"), renamed, line(camisa, "38"),
          freeLine("BOTIN", 2_eur, 2), line(botin, "38", 3), padded});
    store.update("TEXTIL", {{"DELETED", true}});

    const Grouping grouping = tabla(store, Trade::Sold, Year2024);
    EXPECT_THAT(brief(grouping.byArticle), ElementsAre("6 BOTIN 38 NEGRO 480,00", "3 BOTIN ---- GENERAL 5,00",
                                                       "1 CAMISA 38  30,00", "1 BOTIN 38 TODOS 50,00"));
    EXPECT_THAT(brief(numtal(grouping.bySize, botin.key)),
                ElementsAre("5 BOTIN 38 NEGRO 400,00", "1 OTRO NOMBRE 40 NEGRO 80,00"));
    EXPECT_THAT(rowsMeeting(store, grouping.bySize, {.kind = Kind::Textil}), IsEmpty());
}

TEST_F(Groups, GoByUnitsAsNumbersThenFromZToAThenByAppearance)
{
    Line gift = line(bolso, "----");
    gift.precio = {};
    sell(Day, "CONTADO", admin,
         {freeLine("A", 1_eur, 9), returned(freeLine("M", 1_eur, 3)), freeLine("B", 1_eur, 12345),
          freeLine("Z", 1_eur, 9), line(botin, "40"), line(botin, "36"), line(botin, "38"), gift,
          returned(gift), freeLine("C", 1_eur, 10)});
    EXPECT_THAT(brief(tabla(store, Trade::Sold, Year2024).bySize),
                ElementsAre("12345 B ---- GENERAL 12345,00", "10 C ---- GENERAL 10,00",
                            "9 Z ---- GENERAL 9,00", "9 A ---- GENERAL 9,00", "1 BOTIN 40 NEGRO 80,00",
                            "1 BOTIN 36 NEGRO 80,00", "1 BOTIN 38 NEGRO 80,00", "0 BOLSO ---- TODOS 0,00",
                            "-3 M ---- GENERAL -3,00"));
}

TEST_F(Groups, FreeLinesAreFoundByTheirBeginningWithWildcards)
{
    sell(Day, "CONTADO", admin, {freeLine("BOLSA (G)", 1_eur), freeLine("VALE", 1_eur), line(bolso, "----")});
    const ProductRows rows = tabla(store, Trade::Sold, Year2024).bySize;
    const std::pair<QString, size_t> cases[] = {{"", 2},    {" BOL ", 1}, {"BOLSA (", 1}, {"%L", 2},
                                                {"V_L", 1}, {"V.L", 0},   {"ALE", 0},     {"\\", 0}};
    for (const auto& [text, count] : cases)
        EXPECT_EQ(bnue(rows, text).size(), count) << text.toStdString();
}

TEST_F(Groups, VatIsAddedToBoughtLinesAndRoundedByLineOrOnce)
{
    buy(Day, "CONTADO", {freeLine("A", 10.02_eur), freeLine("A", 20.02_eur)});
    const Sums sums = calculos(tabla(store, Trade::Bought, Year2024).byArticle);
    EXPECT_EQ(sums.roundedByLine(), (VatSplit{30.04_eur, 6.30_eur, 36.34_eur}));
    EXPECT_EQ(sums.roundedOnce(), (VatSplit{30.04_eur, 6.31_eur, 36.35_eur}));
}

} // namespace tarvelo
