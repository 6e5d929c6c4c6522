#include "data/accounts.h"
#include "data/lookups.h"
#include "label_fixture.h"

namespace tarvelo {
namespace {

using enum Kind;
using enum Gender;
using enum LabelLayout;

Message note(const QString& text)
{
    return {text, Icon::Question, 1200ms};
}

class PrintArticle : public LabelFixture {
protected:
    Article boots = addArticle(Calzado, Senora, "BOTIN PIEL", 79.95_eur, 0, 41.50_eur);
    Article belt = addArticle(Complementos, Unisex, "CINTURON", 19.90_eur);
};

} // namespace

TEST_F(PrintArticle, LabelsOfOneSizeGoStraightToTheLabelPrinter)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    useLayout(Label57x32);
    store.update("CSEÑORA", {{"A5", "5 UK"}, {"A6", "5 UK"}});
    boots.codFisic = "AL77";
    boots.colour = ColourCode(store.insert("COLORES", {{"NOMBRE", "NEGRO"}}));
    askForLabels(boots, "5 UK");
    user.press("ACEPTAR");
    EXPECT_EQ(user.screen(), "frmetiquetas");
    giveCount(2);
    EXPECT_THAT(desktop.printed, SizeIs(1));
    EXPECT_EQ(user.acknowledge(), note("Etiqueta:1"));
    EXPECT_EQ(user.acknowledge(), note("Etiqueta:2"));

    EXPECT_THAT(desktop.printedNames(), ElementsAre("etiquetaz1", "etiquetaz1"));
    EXPECT_EQ(desktop.lastPrint().printer, "ETIQUETAS");
    EXPECT_EQ(desktop.lastPrint().via, PrintVia::Printer);
    for (const char* text : {"BOTIN PIEL", "NEGRO", "AL77", "TC.RA", "5 UK", "79,95 €", "110000010438"})
        EXPECT_THAT(desktop.lastPrint().text(), HasText(text));
}

TEST_F(PrintArticle, LargerLabelsAlsoShowColourPhysicalCodeAndCostCode)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    boots.codFisic = "AL77";
    boots.colour = ColourCode(store.insert("COLORES", {{"NOMBRE", "NEGRO"}}));
    for (const LabelLayout layout : {Label57x32, SheetOf55, SheetOf91}) {
        useLayout(layout);
        askForLabels(boots, "38");
        giveCount(1);
        if (user.message())
            user.acknowledge();
        for (const char* text : {"BOTIN PIEL", "NEGRO", "AL77", "TC.RA", "38", "79,95 €"})
            EXPECT_THAT(desktop.lastPrint().text(), HasText(text)) << desktop.lastPrint().name.toStdString();
    }
}

TEST_F(PrintArticle, FirstEntryOfTheSizesIsEverySizeWhateverTheSlotsAreCalled)
{
    useLayout(Label57x32);
    store.update("CSEÑORA", {{"A1", "TODOS"}});
    askForLabels(boots, "TODOS");
    EXPECT_EQ(user.screen(), "frmimpstok");
}

TEST_F(PrintArticle, EverySizeAsksStockThenLayoutThenCount)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    useLayout(Elegir);
    boots.stock[1] = 2;
    boots.stock[4] = 1;
    askForLabels(boots, "TODOS");
    user.press("CANCELAR");
    user.press("24X12mm");
    giveCount(1);
    EXPECT_EQ(user.acknowledge(), note("Etiqueta:1 , Numeración:35"));
    EXPECT_EQ(user.acknowledge(), note("Etiqueta:1 , Numeración:38"));

    store.update("TPV", {{"CONTETIQ1", 50}});
    boots.stock[1] = 60;
    askForLabels(boots, "TODOS");
    user.press("ACEPTAR");
    user.press("HOJA DE 55");
    ASSERT_THAT(desktop.printed, SizeIs(4));
    EXPECT_EQ(desktop.printed[2].pageCount, 2);
    EXPECT_EQ(desktop.printed[2].text().count("79,95"), 60);
    EXPECT_EQ(readTpv(store).contetiq1, 50);
}

TEST_F(PrintArticle, LeavingAnyQuestionPrintsNothing)
{
    boots.stock[0] = 1;
    const std::pair<LabelLayout, QStringList> roads[] = {
        {SheetOf55, {"CANCELAR"}},
        {SheetOf55, {"ACEPTAR", "CANCELAR", "CANCELAR"}},
        {Elegir, {"ACEPTAR", "CANCELAR", "SALIR"}},
    };
    for (const auto& [layout, buttons] : roads) {
        useLayout(layout);
        print(boots, "ETIQUETAS");
        for (const QString& button : buttons)
            user.press(button);
        EXPECT_EQ(user.screen(), "");
    }
    useLayout(Label57x32);
    askForLabels(belt);
    user.type("3c");
    EXPECT_EQ(user.screen(), "");
    EXPECT_THAT(desktop.printed, IsEmpty());
}

TEST_F(PrintArticle, KindWithoutALayoutAsksForOneAndPrintsNothing)
{
    const Message request = information("CONFIGURE LAS ETIQUETAS DEL INVENTARIO", 4000ms);
    useLayout(Unset);
    store.update("CONTENEDOR", {{"IMPRESORAS", true}});
    for (const Article& article : {boots, belt}) {
        print(article, "ETIQUETAS");
        EXPECT_EQ(user.acknowledge(), request);
        EXPECT_EQ(user.screen(), "");
    }
    // Nor does a stored value that names no layout.
    store.update("TPV", {{"ETIQCOM", 9}});
    print(belt, "ETIQUETAS");
    EXPECT_EQ(user.acknowledge(), request);
    EXPECT_THAT(desktop.printed, IsEmpty());
}

TEST_F(PrintArticle, LabelPrinterIsSetOrChosenFirst)
{
    const Message refusal = information("No ha configurado la Impresora para Etiquetas", 4000ms);
    useLayout(SheetOf91);
    store.update("CONTENEDOR", {{"ETIQUETAS", " "}});
    print(boots, "ETIQUETAS");
    EXPECT_EQ(user.acknowledge(), refusal);

    store.update("CONTENEDOR", {{"IMPRESORAS", true}});
    askForLabels(belt);
    user.press("CANCELAR");
    EXPECT_EQ(user.acknowledge(), refusal);
    askForLabels(belt);
    user.clickRow("LISTADOS");
    giveCount(3);
    EXPECT_EQ(desktop.lastPrint().printer, "LISTADOS");
    EXPECT_EQ(desktop.lastPrint().via, PrintVia::Printer);
}

TEST_F(PrintArticle, CounterCorrectedInTheChooserIsStoredAndPrintedFrom)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    useLayout(Elegir);
    askForLabels(belt);
    store.update("TPV", {{"CONTETIQ1", 9}});
    user.fill("Etiquetas usadas de la hoja de 91", "17");
    user.key(Qt::Key_Tab);
    EXPECT_EQ(user.focus(), "HOJA DE 91");
    user.press("SALIR");
    EXPECT_EQ(readTpv(store).contetiq1, 9);
    EXPECT_EQ(readTpv(store).contetiq2, 17);

    askForLabels(belt);
    user.fill("Etiquetas usadas de la hoja de 55", "30");
    user.key(Qt::Key_Return);
    user.key(Qt::Key_Return);
    // Another till uses the other sheet meanwhile: only the printed sheet's counter is written.
    store.update("TPV", {{"CONTETIQ2", 5}});
    giveCount(100);
    QList<qsizetype> perSheet;
    for (const QString& sheet : desktop.lastPrint().text().split('\f', Qt::SkipEmptyParts))
        perSheet << sheet.count("19,90");
    EXPECT_THAT(perSheet, ElementsAre(25, 55, 20));
    EXPECT_EQ(readTpv(store).contetiq1, 20);
    EXPECT_EQ(readTpv(store).contetiq2, 5);
}

TEST_F(PrintArticle, CounterCorrectionThatCannotBeStoredKeepsTheChooserAsTyped)
{
    useLayout(Elegir);
    askForLabels(belt);
    breakTable("TPV", "UPDATE");
    user.fill("Etiquetas usadas de la hoja de 55", "30");
    user.press("HOJA DE 55");
    EXPECT_THAT(user.acknowledge(), IsStoreFailure());
    EXPECT_EQ(user.screen(), "frmimpetiq");
    EXPECT_EQ(user.reads("Etiquetas usadas de la hoja de 55"), "30");
    EXPECT_THAT(desktop.printed, IsEmpty());

    // Leaving tells the same, and goes.
    user.press("SALIR");
    EXPECT_THAT(user.acknowledge(), IsStoreFailure());
    EXPECT_NE(user.screen(), "frmimpetiq");
    mendTables();
    EXPECT_EQ(readTpv(store).contetiq1, 0);

    askForLabels(belt);
    user.fill("Etiquetas usadas de la hoja de 55", "30");
    user.press("HOJA DE 55");
    giveCount(1);
    EXPECT_EQ(readTpv(store).contetiq1, 31);
}

TEST_F(PrintArticle, FailuresAreToldOnceAndMoveNoCounter)
{
    desktop.printersFail = true;
    for (const LabelLayout layout : {Label24x12, SheetOf55}) {
        useLayout(layout);
        askForLabels(belt);
        giveCount(5);
        EXPECT_THAT(user.acknowledge().text, HasText("No se ha podido imprimir"));
    }
    desktop.printersFail = false;
    breakTable("TPV", "UPDATE");
    askForLabels(belt);
    giveCount(5);
    EXPECT_THAT(user.acknowledge(), IsStoreFailure());
    EXPECT_THAT(desktop.printed, SizeIs(1));
    EXPECT_EQ(readTpv(store).contetiq1, 0);
}

TEST_F(PrintArticle, CodeTooLongForTheShortSymbolPrintsWithoutIt)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    useLayout(Label24x12);
    boots.key.code = ArticleCode(10000);
    askForLabels(boots, "38");
    giveCount(2);
    EXPECT_EQ(user.acknowledge(),
              (Message{"EL CODIGO DE BARRAS TIENE QUE TENER UN LARGO DE 7 NUMEROS", Icon::None}));
    EXPECT_EQ(user.acknowledge(), note("Etiqueta:1"));
    EXPECT_EQ(user.acknowledge(), note("Etiqueta:2"));
    EXPECT_EQ(desktop.lastPrint().text().simplified(), "38 79,95 €");
}

TEST_F(PrintArticle, EachKindAndGenderHasItsSheetAndCard)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    store.update("CONTENEDOR", {{"IMPRESORAS", true}, {"LISTADOS", ""}});
    for (const Kind kind : AllKinds) {
        for (const Gender gender : {Caballero, Senora, Nino, Nina}) {
            const Article article = addArticle(kind, gender, "MODELO NUEVO", 33.45_eur);
            for (const char* choice : {"PRODUCTO", "CARTEL"}) {
                print(article, choice);
                EXPECT_EQ(desktop.lastPrint().pageCount, 1);
                EXPECT_THAT(desktop.lastPrint().text(), AllOf(HasText("MODELO NUEVO"), HasText("33,45 €")));
            }
        }
    }
    EXPECT_EQ(desktop.printedNames().join(' '),
              "productocz cartelz productosz cartelz productonz cartelnz productoaz cartelaz "
              "productoct cartelt productost cartelt productont cartelnt productoat cartelat "
              "productoc cartelc productoc cartelc productoc cartelc productoc cartelc");
}

TEST_F(PrintArticle, SheetShowsTheStoredArticleAndHidesCostsFromStaff)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    store.update("ZAPATOS",
                 {{"ZS2", 17}, {"COD_PROV", addSupplier("CURTIDOS DEL SUR")}, {"FOTO", "gone.jpg"}});
    print(boots, "PRODUCTO");
    EXPECT_THAT(readPreview(), AllOf(HasText("Unidades 0 17 0"), HasText("Sin fotografía"),
                                     HasText("CURTIDOS DEL SUR B00000000 900000000"), HasText("41,50")));

    addEmployee("ANA", "DEPENDIENTA");
    context.login = logIn(store, "ANA", "CLAVE").value();
    print(boots, "PRODUCTO");
    EXPECT_THAT(readPreview(), AllOf(HasText("79,95"), Not(HasText("41,50")), Not(HasText("Coste"))));
}

TEST_F(PrintArticle, CardNeedsNoLogoAndShowsBothPricesOfEachBandOnOffer)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    store.update("EMPRESA", {{"LOGO", ""}});
    Article dress = addArticle(Textil, Nina, "VESTIDO", 0_eur);
    dress.brand = anyBrand(Textil);
    dress.prices[0] = {.normal = 20_eur, .oferta = 15_eur, .precio = 20_eur};
    dress.prices[2] = {.normal = 30_eur, .oferta = 25_eur, .precio = 30_eur};
    print(dress, "PRODUCTO");
    EXPECT_EQ(user.acknowledge(), information("No ha configurado el Logo de la Empresa", 4000ms));
    print(dress, "CARTEL");
    EXPECT_THAT(readPreview(),
                AllOf(HasText("2 - 6"), HasText("14 - 18"), HasText("30,00"), Not(HasText("8 - 12")),
                      Not(HasText("25,00")), Not(HasText("OFERTA")), Not(HasText("TODAS"))));
    dress.pventa = PriceMode::Oferta;
    print(dress, "CARTEL");
    EXPECT_THAT(readPreview(), AllOf(HasText("OFERTA"), HasText("30,00"), HasText("25,00")));
}

} // namespace tarvelo
