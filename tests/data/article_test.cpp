/*
 * Writes articles into the fixture's shop and reads them back, by code and through searchArticles.
 * The first test follows one article from insertArticle to readArticle and down to its columns;
 * the second runs a table of filters over four articles, one of them marked as deleted.
 */
#include "data/article_search.h"
#include "support/fixtures.h"

namespace tarvelo {

TEST_F(StoreTest, ArticleKeepsItsSlotsAndBandsAndItsCodeIsNeverGivenAgain)
{
    Article boots = addArticle(Kind::Calzado, Gender::Nina, "BOTA", 30_eur);
    // The barcode expected below holds code 2 in its digits three to eight, so emptying the table
    // must not start the codes again at 1.
    store.execute("DELETE FROM ZAPATOS");
    boots.stock[22] = -2;
    boots.prices[5].oferta = 19.95_eur;

    const Article stored = readArticle(store, insertArticle(store, boots)).value();
    EXPECT_EQ(stored.codBarras, "110000020299");
    EXPECT_EQ(stored.stock, boots.stock);
    EXPECT_EQ(stored.prices, boots.prices);
    // Slot 22 is column ZA23 and band 5 is ZA6, since columns count from one, and 19.95 is stored
    // as 1995 cents.
    EXPECT_EQ(store.number("SELECT ZA23 * ZA6OFERTA FROM ZAPATOS"), -2 * 1995);
}

TEST_F(StoreTest, ArticleSearchAppliesEveryConditionAndBindsTheText)
{
    for (const QString name : {"ZUECO", "BOTIN D'OR", "BOTA", "BOTA VIEJA"})
        addArticle(Kind::Calzado, name == "BOTA" ? Gender::Nino : Gender::Senora, name, 30_eur);
    store.execute("UPDATE ZAPATOS SET DELETED = 1 WHERE DESCRIP = 'BOTA VIEJA'");
    store.execute("UPDATE ZAPATOS SET COD_FAM = 7, COD_MAR = 8");
    // BOTIN D'OR is left without this colour and season, so the filters that ask for either must
    // drop it.
    store.execute("UPDATE ZAPATOS SET COD_COL = 9, COD_TEM = 5 WHERE DESCRIP IN ('ZUECO', 'BOTA')");

    const FamilyCode family(7);
    const BrandCode brand(8);
    const SeasonCode season(5);
    const std::pair<ArticleFilter, QString> cases[] = {
        {{}, "BOTA,BOTIN D'OR,ZUECO"},
        {{.descrip = " BOT "}, "BOTA,BOTIN D'OR"},
        {{.descrip = "%D'"}, "BOTIN D'OR"},
        {{.descrip = "BOT", .gender = Gender::Senora}, "BOTIN D'OR"},
        {{.colour = ColourCode(9)}, "BOTA,ZUECO"},
        {{.colour = ColourCode(9), .priceMode = PriceMode::Oferta}, ""},
        {{.kind = Kind::Textil}, ""},
        // Combinations that a search by fixed sets of filters would let through unnarrowed.
        {{.colour = ColourCode(9), .family = family, .gender = Gender::Senora}, "ZUECO"},
        {{.brand = brand, .family = family, .season = season}, "BOTA,ZUECO"},
        {{.brand = brand, .season = season}, "BOTA,ZUECO"},
    };
    for (const auto& [filter, expected] : cases) {
        QStringList found;
        for (const ArticleRow& row : searchArticles(store, filter))
            found << row.descrip;
        EXPECT_EQ(found.join(','), expected);
    }
}

} // namespace tarvelo
