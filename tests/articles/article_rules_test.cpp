#include "articles/article_draft.h"
#include "articles/article_rules.h"
#include "data/settings.h"
#include "support/fixtures.h"

namespace tarvelo {
namespace {

using enum Kind;
using enum Gender;

/// Without prices, and with `stock` in its first slots.
Article unpriced(Kind kind, Gender gender, const std::vector<int>& stock, PriceMode mode = PriceMode::Normal)
{
    ArticleDraft draft = ArticleDraft::nuevo(kind, {});
    draft.setGender(gender);
    Article article = draft.article();
    article.pventa = mode;
    if (kind == Complementos)
        article.esist = stock.at(0);
    else
        std::ranges::copy(stock, article.stock.begin());
    return article;
}

using ArticleRules = StoreTest;

} // namespace

TEST_F(ArticleRules, StockDemandsThePriceOfTheMode)
{
    const PriceMode offer = PriceMode::Oferta;
    const std::pair<Article, QString> cases[] = {
        {unpriced(Calzado, Caballero, {}), ""},
        {unpriced(Calzado, Caballero, {2, -2}), ""},
        {unpriced(Calzado, Senora, {-1}), "Introduzca el Precio NORMAL del Producto"},
        {unpriced(Calzado, Senora, {1}, offer), "Introduzca el Precio de OFERTA del Producto"},
        {unpriced(Calzado, Nino, {2, -2}), "Introduzca el Precio NORMAL, del Número: 20 - 23, del Producto"},
        {unpriced(Textil, Senora, {1}), "Introduzca el Precio Normal del Producto"},
        {unpriced(Textil, Nina, {0, 0, 1, 0, 0, 0, 1}, offer),
         "Introduzca el Precio de Oferta, del Número: 2 - 6, del Producto|"
         "Introduzca el Precio de Oferta, del Número: 14 - 18, del Producto"},
        {unpriced(Complementos, Unisex, {0}), ""},
        {unpriced(Complementos, Unisex, {1}, offer), "Introduzca el precio oferta del producto"},
    };
    for (const auto& [article, expected] : cases) {
        QStringList messages;
        for (const MissingPrice& missing :
             missingPrices(article, sizeLabels(store, article.key.kind, article.genero)))
            messages << missing.message;
        EXPECT_EQ(messages.join('|'), expected);
    }
}

TEST_F(ArticleRules, WarningsListTheSoldOutAndTheScarceSizes)
{
    const QStringList labels{"40", "41", "42", "43", "44", "45", "46", "47", "", "49", "50"};
    const std::tuple<Article, QString, QString> cases[] = {
        {unpriced(Calzado, Senora, {0, 3, 4, 0, 9, 9, 9, -1, 9, 9, 9}),
         "Existencias Agotadas, Número: 40  , Número: 43, del Producto",
         "Existencias Mínimas, Número: 41, del Producto"},
        {unpriced(Textil, Nino, {9, 9, 9, 9, 9, 9, 9, 0, 0}),
         "Existencias Agotadas, Talla: 47, Talla:, del Producto", ""},
        {unpriced(Complementos, Unisex, {0}), "Existencias Agotadas del Producto", ""},
        {unpriced(Complementos, Unisex, {3}), "", "Existencias Mínimas del Producto"},
        {unpriced(Complementos, Unisex, {-1}), "", ""},
    };
    for (const auto& [article, soldOut, atMinimum] : cases) {
        const StockWarnings warnings = existencias(article, labels, 3);
        EXPECT_EQ(warnings.soldOut, soldOut);
        EXPECT_EQ(warnings.atMinimum, atMinimum);
    }
}

TEST_F(ArticleRules, SaveKeepsWhatAnotherWorkstationWroteMeanwhile)
{
    const Article boots = addArticle(Calzado, Senora, "BOTA", 30_eur);
    ArticleDraft draft = ArticleDraft::modificar(boots);
    draft.article().stock[1] = 10;
    draft.article().pventa = PriceMode::Oferta;
    store.execute("UPDATE ZAPATOS SET ZS1 = 1, ESIST = 7, DESCRIP = 'BOTIN', ZSOFERTA = 2500");

    const Article saved = draft.save(store);
    EXPECT_THAT(saved.stock, ElementsAre(1, 10, 3, 3, 3, 3, 3, 3, 3, 3, 3));
    EXPECT_EQ(saved.esist, 38);
    EXPECT_EQ(saved.descrip, "BOTIN");
    EXPECT_EQ(saved.prices[0].precio, 25_eur);

    const Article belt = addArticle(Complementos, Unisex, "CINTURON", 20_eur);
    draft = ArticleDraft::modificar(belt);
    draft.setGender(Senora);
    store.execute("UPDATE COMPLEMENTOS SET ESIST = 2");
    EXPECT_EQ(draft.save(store).esist, 2);
    draft.article().esist = 9;
    EXPECT_EQ(draft.save(store).esist, 9);

    deleteArticle(store, belt.key);
    EXPECT_THROW(draft.save(store), Failure);
}

TEST_F(ArticleRules, GendersAreKeptUntilTheSaveZeroesTheOthers)
{
    const Article boots = addArticle(Calzado, Nino, "BOTA", 30_eur);
    ArticleDraft draft = ArticleDraft::modificar(boots);
    draft.setGender(Caballero);
    draft.article().stock[15] = 4;
    draft.setGender(Nino);
    EXPECT_EQ(draft.article(), boots);
    draft.setGender(Caballero);

    const Article saved = draft.save(store);
    EXPECT_EQ(saved.esist, 4);
    EXPECT_EQ(saved.codBarras, boots.codBarras);
    EXPECT_EQ(store.number("SELECT ZN1 + ZN23 + ZN1COSTE + ZN6NORMAL + ZN6PRECIO FROM ZAPATOS"), 0);
}

TEST_F(ArticleRules, DuplicateLosesItsCopiedStockAtAChangeOfGender)
{
    for (const auto& [gender, keptPrice] : {std::pair(Nina, 30_eur), std::pair(Senora, 0_eur)}) {
        ArticleDraft draft = ArticleDraft::duplicar(addArticle(Textil, gender, "VESTIDO", 30_eur), {});
        draft.setGender(gender);
        EXPECT_NE(totexist(draft.article()), 0);
        draft.setGender(Caballero);
        draft.setGender(gender);
        EXPECT_EQ(totexist(draft.article()), 0);
        EXPECT_EQ(draft.article().prices.back().normal, keptPrice);
    }
}

TEST_F(ArticleRules, DraftsBegunTogetherGetCodesThatWereNeverGiven)
{
    addArticle(Textil, Senora, "VESTIDO", 30_eur);
    store.execute("DELETE FROM TEXTIL");
    Store otherTill(installation);
    const ArticleDraft draft = ArticleDraft::nuevo(Textil, desktop.today());
    EXPECT_EQ(draft.save(otherTill).codBarras, "120000020199");
    EXPECT_EQ(draft.save(store).codBarras, "120000030199");
}

} // namespace tarvelo
