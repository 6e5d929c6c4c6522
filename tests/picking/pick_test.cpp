/*
 * Checks how an article and a slot become a priced pick, when a host counts a pick as sold out,
 * and how a unit joins the lines of a document. Only the price test needs a store; the others
 * build their picks by hand.
 */
#include "picking/pick.h"

#include "support/fixtures.h"

namespace tarvelo {
namespace {

using PickTest = StoreTest;

TEST_F(PickTest, ThePriceIsThatOfTheTierAndOfTheSlotsBand)
{
    Article article = addArticle(Kind::Calzado, Gender::Nino, "BOTA", 30_eur);
    // Slot 4 falls in this second band. Slot 3 is still in the first, so it keeps the fixture's
    // cost of 10.
    article.prices[1] = {.coste = 12_eur, .normal = 40_eur, .oferta = 0_eur, .precio = 35_eur};
    article.stock[4] = 7;

    // ESTANDAR takes precio, NORMAL takes normal, and OFERTA takes oferta even at 0, without
    // falling back to another price.
    const std::pair<const char*, Money> tiers[] = {
        {"ESTANDAR", 35_eur}, {"NORMAL", 40_eur}, {"OFERTA", 0_eur}, {"", 0_eur}};
    for (const auto& [tier, price] : tiers) {
        store.update("CONTENEDOR", {{"PRECIO", tier}});
        const Pick pick = pickOf(store, article, 4);
        EXPECT_EQ(std::tuple(pick.precio, pick.coste, pick.size, pick.stock),
                  std::tuple(price, 12_eur, "24", 7))
            << tier;
    }
    EXPECT_EQ(pickOf(store, article, 3).coste, 10_eur);
}

TEST(Pick, EachHostHasItsOwnIdeaOfSoldOut)
{
    const Pick noShoes{.size = "38", .stock = 0};
    const Pick shoesOwed{.size = "38", .stock = -1};
    const Pick noBelts{.stock = 0};
    const Pick beltsOwed{.stock = -1};
    const auto soldOut = [&](Host host) {
        return std::array{isSoldOut(noShoes, host), isSoldOut(shoesOwed, host), isSoldOut(noBelts, host),
                          isSoldOut(beltsOwed, host)};
    };
    // At a stock of -1 a sale counts sized goods as sold out but not goods without a size; a
    // transfer counts neither.
    EXPECT_THAT(soldOut(Host::Sale), ElementsAre(true, true, true, false));
    EXPECT_THAT(soldOut(Host::Transfer), ElementsAre(true, false, true, false));
    EXPECT_THAT(soldOut(Host::Purchase), ElementsAre(false, false, false, false));
}

TEST(Pick, AUnitJoinsOnlyTheFirstLiveOutgoingUncollectedLineOfTheSameGoods)
{
    const QDate date(2026, 3, 5);
    Pick pick{.article = {Kind::Calzado, ArticleCode(7)}, .descrip = "BOTIN", .size = "38", .precio = 50_eur};
    Lines lines;
    addUnit(lines, pick, date);
    const Line line = lines.front();
    EXPECT_EQ(std::tuple(line.cant, line.numtalla, line.prefin, line.fecha),
              std::tuple(1, "38", 50_eur, date));

    // Each of the six copies differs in one respect that bars joining, so the unit is appended at
    // index 6.
    lines.assign(6, line);
    lines[0].removed = true;
    lines[1].devolver();
    lines[2].descrip = "BOTIN ROZADO";
    lines[3].numtalla = "39";
    lines[4].article->kind = Kind::Textil;
    lines[5].pago = true;
    lines[5].tipPago = "TARJETA";
    EXPECT_EQ(addUnit(lines, pick, date), 6);

    lines.push_back(line);
    Lines expected = lines;
    expected[6].cant = 2;
    pick.precio = 60_eur;
    EXPECT_EQ(addUnit(lines, pick, date), 6);
    EXPECT_EQ(lines, expected);
}

} // namespace
} // namespace tarvelo
