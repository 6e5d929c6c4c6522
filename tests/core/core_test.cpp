/*
 * Checks the core helpers that need no shop: amounts and percentages, dates, EAN symbols, text
 * scrambling and sorting, and the size model. Each test feeds literals straight into a function or
 * a model taken from SizeModel::of and compares the exact result, so no test depends on another.
 */
#include "core/dates.h"
#include "core/ean.h"
#include "core/size_model.h"
#include "core/text.h"
#include "support/matchers.h"

namespace tarvelo {

TEST(Money, RoundsOnceAndHalvesAwayFromZero)
{
    // Half of 0.05 is 0.025, which goes to 0.03, and its negative to -0.03 instead of up to -0.02.
    // Likewise 34.95 less a tenth is 31.455 and gives 31.46.
    EXPECT_EQ((0.05_eur).less(50_pct), 0.03_eur);
    EXPECT_EQ((-0.05_eur).less(50_pct), -0.03_eur);
    EXPECT_EQ((34.95_eur).less(10_pct), 31.46_eur);
    EXPECT_EQ((105.5_eur).netOf(5.5_pct), 100_eur);
    EXPECT_EQ((10.02_eur).share(21_pct), 2.10_eur);
}

TEST(Money, ReadsWhatItShowsAndWhatIsTyped)
{
    EXPECT_EQ((1234567.5_eur).toString(), "1.234.567,50 €");
    EXPECT_EQ((-0.07_eur).toString(), "-0,07 €");
    EXPECT_EQ((-123456_eur).toString(), "-123.456,00 €");
    EXPECT_EQ((5.5_pct).toShortString() + " " + (20_pct).toShortString(), "5,5 20");
    // A dot is a thousands separator in 1.234,50 but the decimal mark in 12.50. A third decimal,
    // as in 1,234, is refused rather than rounded.
    const std::pair<QString, std::optional<Money>> cases[] = {
        {"12,5", 12.5_eur}, {"12.50", 12.5_eur}, {",5", 0.5_eur}, {"-3.", -3_eur}, {"1.234,50 €", 1234.5_eur},
        {"", {}},           {"-", {}},           {"1,234", {}},   {"1e3", {}},
    };
    for (const auto& [text, amount] : cases)
        EXPECT_EQ(Money::parse(text), amount) << text.toStdString();
}

TEST(Dates, OnlyWholeValidDatesAreRead)
{
    EXPECT_EQ(formatDate(parseDate(u"5/3/2014")), "05/03/2014");
    for (const QString text : {"", "05/03/14", "31/02/2014", "05/03", "//2014"})
        EXPECT_FALSE(parseDate(text).isValid()) << text.toStdString();
}

TEST(Ean, BuildsSymbolsWithTheirCheckDigit)
{
    EXPECT_EQ(strToEan13(" 400638133393 ").text, "'!0A63IB-dddjdb!");
    EXPECT_EQ(strToEan8("9638507").text, "!9638-fahe!");
    EXPECT_EQ(eanDigits(strToEan13("110000021199").text), "1100000211990");
    // Seven characters pass even with letters among them, which read back as zeros.
    EXPECT_EQ(eanDigits(strToEan8("X00000A").text), "00000000");
    EXPECT_EQ(strToEan13("40063813339").refusal,
              "EL CODIGO DE BARRAS TIENE QUE TENER UN LARGO DE 12 NUMEROS");
    EXPECT_EQ(strToEan8("96385074").refusal, "EL CODIGO DE BARRAS TIENE QUE TENER UN LARGO DE 7 NUMEROS");
}

TEST(Text, ScramblingKeepsPrefixesAndComesBack)
{
    EXPECT_NE(encript1("IÑAKI"), "IÑAKI");
    // A scrambled beginning must stay the beginning of the scrambled whole, or scrambled texts
    // could not be matched by prefix.
    EXPECT_TRUE(encript1("IÑAKI Z ").startsWith(encript1("IÑA")));
    EXPECT_EQ(desencript(encript1(" IÑAKI Z ")), "IÑAKI Z");
}

TEST(Text, SortsTheSpanishWay)
{
    QStringList names{"OCA", "ÑU", "NUBE", "ZUECO", "ÁVILA", "AZUL", "ante", "ANTES", "CÉSAR", "cáliz"};
    std::ranges::sort(names, spanishLess);
    EXPECT_EQ(names.join(' '), "ante ANTES ÁVILA AZUL cáliz CÉSAR NUBE ÑU OCA ZUECO");
}

TEST(SizeModel, RelatesSlotsCodesBandsAndColumns)
{
    const SizeModel& boys = SizeModel::of(Kind::Calzado, Gender::Nino);
    EXPECT_EQ(boys.priceColumn(boys.bandOf(8), PriceField::Coste), "ZN3COSTE");
    EXPECT_EQ(boys.bandOf(7), 1);
    EXPECT_EQ(boys.slotOfSizeCode(42), 22);
    const SizeModel& women = SizeModel::of(Kind::Textil, Gender::Senora);
    EXPECT_EQ(women.stockColumn(*women.slotOfSizeCode(64)), "TS21");
    for (const int code : {22, 23, 25, 66, 99})
        EXPECT_EQ(women.slotOfSizeCode(code), std::nullopt) << code;
    EXPECT_EQ(SizeModel::of(Kind::Complementos, Gender::Nina).priceColumn(0, PriceField::Normal), "NORMALL");
    // Trailing spaces are ignored on both sides and the first match wins; a leading space counts.
    EXPECT_EQ(slotOfLabel({"S", "M ", "M"}, u"M  "), 1);
    EXPECT_EQ(slotOfLabel({"S", "M"}, u" M"), std::nullopt);
}

} // namespace tarvelo
