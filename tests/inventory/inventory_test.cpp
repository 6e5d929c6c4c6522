#include "inventory/frmlisinv.h"
#include "inventory/inventory_report.h"
#include "support/fixtures.h"

namespace tarvelo {

void PrintTo(const Valuation& stock, std::ostream* out)
{
    *out << stock.unidtot << " units, cost " << stock.costinv.cents() << ", price " << stock.precinv.cents();
}

namespace {

using enum Kind;
using enum Gender;

class Inventories : public ScreenTest {
protected:
    void change(const Article& article, const Fields& fields)
    {
        const Kind kind = article.key.kind;
        store.update(articleTable(kind), fields, articleCodeColumn(kind) + " = ?", {article.key.code});
    }

    void open(Kind kind)
    {
        user.open([=, this] { listInventory(context, nullptr, kind); });
    }

    QStringList totals() const
    {
        return {user.reads("UNIDADES"), user.reads("COSTE TOTAL"), user.reads("VENTA TOTAL"),
                user.reads("GANANCIAS")};
    }
};

} // namespace

TEST_F(Inventories, EachArticleIsValuedAsItsGenderIsPriced)
{
    struct Case {
        Kind kind;
        Gender gender;
        Fields fields;
        Valuation expected;
    };
    // Unless a case says otherwise, every band costs 10 and sells at 30.
    const Case cases[] = {
        {Calzado,
         Nino,
         {{"ESIST", 3},
          {"ZN3", 2},
          {"ZN10", 1},
          {"ZN1COSTE", 20_eur},
          {"ZN1PRECIO", 35_eur},
          {"ZN3COSTE", 25_eur},
          {"ZN3PRECIO", 40_eur}},
         {3, 65_eur, 110_eur}},
        {Calzado,
         Nina,
         {{"ESIST", 9}, {"ZA11", 1}, {"ZA12", 2}, {"ZA23", 1}, {"ZA4PRECIO", 0}},
         {9, 40_eur, 60_eur}},
        {Textil, Nina, {{"ESIST", 2}, {"TA3", 1}, {"TA4", 1}, {"TA2PRECIO", 31_eur}}, {2, 20_eur, 61_eur}},
        {Calzado, Caballero, {{"ESIST", 4}, {"ZC1", 1}, {"ZCNORMAL", 99_eur}}, {4, 40_eur, 120_eur}},
        {Textil, Senora, {{"ESIST", -2}}, {-2, -20_eur, -60_eur}},
        {Textil, Caballero, {{"ESIST", 5}, {"GENERO", "OTRO"}}, {5, 0_eur, 0_eur}},
        {Complementos, Unisex, {{"ESIST", 7}}, {7, 70_eur, 210_eur}},
    };
    for (const auto& [kind, gender, fields, expected] : cases) {
        const Article article = addArticle(kind, gender, "MODELO", 30_eur, 0);
        change(article, fields);
        EXPECT_EQ(takeInventory(store, {kind}).total, expected);
        change(article, {{"DELETED", true}});
    }
}

TEST_F(Inventories, EveryCombinationOfFiltersListsWhatMeetsThemAll)
{
    // Article n meets the filters whose bits are set in n, and has n units.
    const auto meets = [](int bits, int filter) { return (bits >> filter & 1) != 0; };
    for (const Kind kind : AllKinds) {
        Transaction transaction(store);
        for (int n = 0; n < 64; ++n)
            change(addArticle(kind, meets(n, 2) ? Senora : Caballero, "MODELO", 2_eur),
                   {{"ESIST", n},
                    {"COD_MAR", meets(n, 0) ? 11 : 12},
                    {"COD_FAM", meets(n, 1) ? 12 : 13},
                    {"COD_TEM", meets(n, 3) ? 13 : 14},
                    {"COD_COL", meets(n, 4) ? 14 : 11},
                    {"PVENTA", meets(n, 5) ? "OFERTA" : "NORMAL"}});
        transaction.commit();

        std::map<QString, int> layouts;
        for (int active = 0; active < 64; ++active) {
            const ArticleFilter filter{.kind = kind,
                                       .colour = ColourCode(meets(active, 4) ? 14 : 0),
                                       .brand = BrandCode(meets(active, 0) ? 11 : 0),
                                       .family = FamilyCode(meets(active, 1) ? 12 : 0),
                                       .season = SeasonCode(meets(active, 3) ? 13 : 0),
                                       .gender = meets(active, 2) ? std::optional(Senora) : std::nullopt,
                                       .priceMode = meets(active, 5) ? std::optional(PriceMode::Oferta)
                                                                     : std::nullopt};
            int units = 0;
            for (int n = 0; n < 64; ++n)
                units += (n & active) == active ? n : 0;
            EXPECT_EQ(takeInventory(store, filter).total, (Valuation{units, 10_eur * units, 2_eur * units}))
                << active;
            ++layouts[inventoryLayout(filter)];
        }
        const QString name = "linvent" + kindLetter(kind).toLower();
        EXPECT_EQ(layouts, (std::map<QString, int>{{name + '1', 19}, {name + '2', 23}, {name + '3', 22}}));
    }
}

TEST_F(Inventories, FiltersNarrowTheListAndItsTotals)
{
    open(Complementos);
    EXPECT_THAT(totals(), ElementsAre("0", "0,00 €", "0,00 €", "0,00 €"));
    EXPECT_THAT(user.enabledButtons(), ElementsAre("Volver"));
    EXPECT_THAT(user.entries("GENERO"),
                ElementsAre("CABALLERO", "NIÑA", "NIÑO", "SEÑORA", "TODOS", "UNISEX"));
    user.press("Volver");

    addArticle(Complementos, Senora, "PAÑUELO", 25_eur, 0);
    change(addArticle(Complementos, Unisex, "BUFANDA", 8_eur, 4),
           {{"COD_FISIC", "B7"},
            {"COD_COL", store.insert("COLORES", {{"NOMBRE", "VERDE"}})},
            {"COD_TEM", store.insert("TEMPORADAS", {{"NOMBRE", "INVIERNO"}})},
            {"COD_MAR", store.insert("MARCAS", {{"NOMBRE", "MERINA"}, {"TIPO", "C"}})},
            {"COD_FAM", store.insert("FAMILIAS", {{"NOMBRE", "LANAS"}, {"TIPO", "C"}})}});
    open(Complementos);
    EXPECT_THAT(user.rows(),
                ElementsAre("B7 | BUFANDA | VERDE | INVIERNO | UNISEX | MERINA | LANAS", HasText("PAÑUELO")));

    user.choose("ESTADO", "OFERTA");
    EXPECT_THAT(user.rows(), IsEmpty());
    EXPECT_FALSE(user.isEnabled("Imprimir"));
    user.choose("ESTADO", "NORMAL");
    user.choose("MARCA", "MERINA");
    EXPECT_THAT(user.rows(), SizeIs(1));
    EXPECT_THAT(totals(), ElementsAre("4", "40,00 €", "32,00 €", "-8,00 €"));
    EXPECT_EQ(user.focus(), "Imprimir");
}

TEST_F(Inventories, RowOpensItsArticleAndThePrintIsOfTheLastSearch)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    setUpPrinting();
    addArticle(Calzado, Caballero, "MOCASIN", 90_eur);
    const Article boots = addArticle(Calzado, Senora, "BOTIN", 50_eur, 2);
    open(Calzado);
    user.choose("GENERO", "SEÑORA");
    change(boots, {{"ESIST", 1}});
    user.clickRow("BOTIN");
    EXPECT_EQ(user.screen(), "frmzapatos");
    user.press("VOLVER");
    EXPECT_EQ(user.focus(), "Imprimir");

    user.press("Imprimir");
    EXPECT_THAT(readPreview(),
                AllOf(HasText("INVENTARIO DE CALZADO"), HasText("GENERO : SEÑORA"), Not(HasText("MARCA :")),
                      HasText("TODAS 22 220,00 € 1.100,00 €"), HasText("880,00 €"), Not(HasText("MOCASIN"))));
    EXPECT_EQ(desktop.lastPrint().name, "linventz3");
}

} // namespace tarvelo
