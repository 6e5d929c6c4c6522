#include "core/cost_code.h"
#include "labels/label_plan.h"
#include "support/matchers.h"

namespace tarvelo {
namespace {

using enum Kind;
using enum Gender;
using enum LabelLayout;

/// Slot k has the label "Tk" and no stock; band b sells at 10 x (b + 1) and costs b.
LabelSource sourceOf(Kind kind, Gender gender, int code = 42)
{
    const ArticleKey key{kind, ArticleCode(code)};
    LabelSource source{.article = {.key = key, .genero = gender, .codBarras = storedBarcode(key, gender)},
                       .palabra = "CENTRIFUGA"};
    const SizeModel& sizes = source.article.sizes();
    for (int slot = 0; slot < sizes.slotCount(); ++slot) {
        source.sizes << QString("T%1").arg(slot);
        source.article.stock.push_back(0);
    }
    for (int band = 0; band < sizes.bandCount(); ++band)
        source.article.prices.push_back({.coste = 1_eur * band, .precio = 10_eur * (band + 1)});
    return source;
}

/// Each job as "blank positions + labels of a size".
QStringList outline(const LabelPlan& plan)
{
    QStringList jobs;
    for (const LabelJob& job : plan.jobs) {
        const auto blank = std::ranges::count_if(job.labels, &ReportValues::isEmpty);
        jobs << QString("%1+%2 %3")
                    .arg(blank)
                    .arg(std::ssize(job.labels) - blank)
                    .arg(job.labels.back()["DIGITOSV"]);
    }
    return jobs;
}

QString digitsOf(const LabelPlan& plan)
{
    return plan.jobs.at(0).labels.back()["LCTEXTO"].chopped(1);
}

} // namespace

TEST(CostCode, WritesEachDigitWithItsLetter)
{
    const std::tuple<Money, QString, QString> cases[] = {
        {125.40_eur, "CENTRIFUGA", "CER.TA"},
        {0.05_eur, "CENTRIFUGA", "A.AR"},
        {-1_eur, "CENTRIFUGA", "-C.AA"},
        {17.71_eur, "CENTRI UGA", "C.C"},
        {12.90_eur, "2345678901", "23.01"},
        {19_eur, "CEN", "C."},
        {0_eur, "CENTRIFUGA", ""},
        {12.50_eur, "          ", ""},
    };
    for (const auto& [cost, palabra, code] : cases)
        EXPECT_EQ(codificar(cost, palabra), code);
}

TEST(LabelPlan, EachFormatCarriesItsOwnDigits)
{
    struct Case {
        Kind kind;
        LabelLayout layout;
        QString oneSize;
        QString everySize;
    };
    const Case cases[] = {
        {Calzado, Label57x32, "110000420323", "110000420323"},
        {Calzado, Label24x12, "5004223", "5004223"},
        {Calzado, SheetOf55, "110000420399", "5004223"},
        {Textil, Label57x32, "120000420308", "120000420308"},
        {Textil, Label11x19, "6004208", "6004208"},
        {Textil, SheetOf91, "6004208", "6004208"},
        {Complementos, Label57x32, "140000420399"},
        {Complementos, Label24x12, "7000042"},
        {Complementos, SheetOf55, "140000420399"},
    };
    for (const auto& [kind, layout, oneSize, everySize] : cases) {
        LabelSource source = sourceOf(kind, Nino);
        const int slot = kind == Complementos ? 0 : 3;
        EXPECT_EQ(digitsOf(imprimir(source, *formatOf(layout), slot, 1, 0)), oneSize);
        if (kind != Complementos) {
            source.article.stock[3] = 1;
            EXPECT_EQ(digitsOf(etiquetasv(source, *formatOf(layout))), everySize);
        }
    }
}

TEST(LabelPlan, SheetGoesOnFromItsCounter)
{
    const std::tuple<LabelLayout, int, int, QString, int> cases[] = {
        {SheetOf55, 0, 55, "0+55 T0", 0},      {SheetOf55, 54, 1, "54+1 T0", 0},
        {SheetOf55, 30, 100, "30+100 T0", 20}, {SheetOf55, 55, 1, "55+1 T0", 1},
        {SheetOf91, 90, 1, "90+1 T0", 0},
    };
    const LabelSource source = sourceOf(Calzado, Senora);
    for (const auto& [layout, counter, count, job, after] : cases) {
        const LabelPlan plan = imprimir(source, *formatOf(layout), 0, count, counter);
        EXPECT_THAT(outline(plan), ElementsAre(job));
        EXPECT_EQ(plan.counter, after);
    }
    EXPECT_EQ(imprimir(source, *formatOf(SheetOf55), 0, 0, 55).counter, std::nullopt);
}

TEST(LabelPlan, PairsAreHalvedForOneSizeButNotInARun)
{
    LabelSource source = sourceOf(Textil, Senora);
    const LabelFormat& pairs = *formatOf(Label11x19);
    for (const auto& [count, jobs] : {std::pair{1, 1}, {2, 1}, {5, 3}, {6, 3}})
        EXPECT_EQ(outline(imprimir(source, pairs, 1, count, 0)), QStringList(jobs, "0+2 T1"));
    source.article.stock[1] = 3;
    const LabelPlan run = etiquetasv(source, pairs);
    EXPECT_EQ(outline(run), QStringList(3, "0+2 T1"));
    EXPECT_EQ(run.jobs.back().note, "Etiqueta:3 , Tallaje:T1");
}

TEST(LabelPlan, RunGivesEachSizeItsWholeCountFromAFreshSheet)
{
    LabelSource source = sourceOf(Calzado, Caballero);
    source.article.stock[0] = 60;
    source.article.stock[2] = -2;
    source.article.stock[15] = 2;
    const LabelFormat& sheet = *formatOf(SheetOf55);
    EXPECT_THAT(outline(etiquetasv(source, sheet)), ElementsAre("0+60 T0", "0+2 T15"));
    EXPECT_THAT(outline(etiquetas(source, sheet, 4)), ElementsAre("0+4 T0", "0+4 T2", "0+4 T15"));
    EXPECT_THAT(outline(etiquetas(source, sheet, 0)), IsEmpty());
    EXPECT_EQ(etiquetasv(source, sheet).counter, std::nullopt);
}

TEST(LabelPlan, ChildrenTakeThePriceAndCostOfTheirBand)
{
    LabelSource source = sourceOf(Calzado, Nina);
    for (const int slot : {3, 10, 11})
        source.article.stock[size_t(slot)] = 1;
    QStringList shown;
    for (const LabelJob& job : etiquetasv(source, *formatOf(Label57x32)).jobs)
        shown << job.labels[0]["PRECIO"] + '|' + job.labels[0]["COTE"] + '|' + job.labels[0]["CFISICO"];
    EXPECT_THAT(shown, ElementsAre("10,00 €||", "30,00 €|E.AA|", "40,00 €|N.AA|"));
}

} // namespace tarvelo
