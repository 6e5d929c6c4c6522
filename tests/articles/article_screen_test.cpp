#include "articles/article_screen.h"
#include "data/lookups.h"
#include "data/settings.h"
#include "support/fixtures.h"
#include "ui/boxes.h"

namespace tarvelo {
namespace {

using enum Kind;
using enum Gender;

const QString CommandBox = "Código de barras";
const QString EmptyScreen = "BUSCAR NUEVO VOLVER";
const QString ArticleShown = "BUSCAR DUPLICAR ELIMINAR IMPRIMIR MODIFICAR NUEVO VOLVER";
const QString Editing = "CANCELAR GUARDAR PROVEEDOR";

class Articles : public ScreenTest {
protected:
    void open(Kind kind)
    {
        user.open([this, kind] { maintainArticles(context, nullptr, kind); });
    }

    /// Opens the article's screen and scans its label.
    void show(const Article& article)
    {
        open(article.key.kind);
        user.scan(barcode(article));
    }

    void classify()
    {
        for (const char* list : {"Marca :", "Familia :", "Temporada :"})
            user.choose(list, "TODAS");
        user.choose("Color :", "TODOS");
    }

    Article stored(Kind kind, int code = 1) { return readArticle(store, {kind, ArticleCode(code)}).value(); }
    /// The commands that can be pressed, without the paging of the sizes.
    QString buttons() const
    {
        QStringList names = user.enabledButtons();
        names.removeIf([](const QString& name) { return name == "ADELANTE" || name == "ATRAS"; });
        return names.join(' ');
    }

    /// The stock warnings that follow a save or a search, whatever they say.
    void dismissWarnings()
    {
        while (user.message())
            user.acknowledge();
    }

    QStringList tabs(int count)
    {
        QStringList visited;
        while (visited.size() < count) {
            user.key(Qt::Key_Tab);
            visited << user.focus();
        }
        return visited;
    }
};

} // namespace

TEST_F(Articles, NewArticleIsValidatedInOrderSavedAndShown)
{
    open(Calzado);
    EXPECT_EQ(buttons(), EmptyScreen);
    user.type("n");
    EXPECT_EQ(buttons(), Editing);
    EXPECT_EQ(user.focus(), "C. Físico :");
    user.key(Qt::Key_Delete);

    const std::array<QString, 3> demanded[] = {
        {"Descripción :", "Introduzca la descripción del producto"},
        {"Marca :", "Introduzca la marca del producto", "TODAS"},
        {"Familia :", "Introduzca la familia del producto", "TODAS"},
        {"Temporada :", "Introduzca la temporada del producto", "TODAS"},
        {"Color :", "Introduzca el color del producto", "TODOS"},
    };
    user.choose("Género :", "SEÑORA");
    user.fill("Actual : 44", "1");
    for (const auto& [control, message, entry] : demanded) {
        user.press("GUARDAR");
        EXPECT_EQ(user.acknowledge(), information(message, 3000ms));
        EXPECT_EQ(user.focus(), control);
        entry.isEmpty() ? user.type("botín") : user.choose(control, entry);
    }
    user.choose("P.Venta :", "OFERTA");
    user.press("GUARDAR");
    EXPECT_EQ(user.acknowledge(), information("Introduzca el Precio de OFERTA del Producto"));
    user.type("59,9");
    EXPECT_THAT(tabs(2), ElementsAre("P.Venta :", "GUARDAR"));
    user.key(Qt::Key_Return);

    const Message soldOut = user.acknowledge();
    EXPECT_EQ(soldOut, exclamation(soldOut.text, 4000ms));
    EXPECT_THAT(soldOut.text, HasText("Existencias Agotadas, Número: 34, Número: 35"));
    EXPECT_EQ(user.acknowledge(), information("Existencias Mínimas, Número: 44, del Producto", 4000ms));
    EXPECT_EQ(buttons(), ArticleShown);
    EXPECT_EQ(user.focus(), CommandBox);
    EXPECT_EQ(user.reads(CommandBox), "");
    EXPECT_FALSE(user.isEnabled("Actual : 44"));
    EXPECT_EQ(user.reads("TOTAL = 1"), "Actual :");
    const Article saved = stored(Calzado);
    EXPECT_THAT((QStringList{saved.codFisic, saved.descrip, saved.codBarras}),
                ElementsAre("0", "BOTÍN", "110000010499"));
    EXPECT_EQ(saved.fechAlt, desktop.today());
    EXPECT_EQ(saved.prices[0].precio, 59.90_eur);
}

TEST_F(Articles, EveryGenderOfEveryKindIsCreatedFoundChangedCopiedViewedAndDeleted)
{
    const std::map<Kind, QString> prefixes{{Calzado, "11"}, {Textil, "12"}, {Complementos, "14"}};
    const std::map<Gender, QString> genderCodes{
        {Caballero, "01"}, {Nina, "02"}, {Nino, "03"}, {Senora, "04"}, {Unisex, "05"}};
    for (const Kind kind : AllKinds) {
        for (const Gender gender : gendersOf(kind)) {
            const QString descrip = "ALTA " + genderWord(gender);
            SCOPED_TRACE(descrip.toStdString() + " " + kindWord(kind).toStdString());
            const SizeModel& sizes = SizeModel::of(kind, gender);
            const QStringList labels = sizeLabels(store, kind, gender);
            const QString bandCaption = kind == Calzado ? "Precio Nº :" : "Precio Tallas :";
            const bool paged = kind == Calzado && sizes.slotCount() > 16;
            const auto slotBox = [&labels](int slot) { return "Actual : " + labels.at(slot).trimmed(); };
            const auto lastBandPrice = [&] { return QString("%1,00 €").arg(10 * (sizes.bandCount() + 1)); };

            open(kind);
            user.type("n");
            user.fill("Descripción :", descrip);
            classify();
            user.choose("Género :", genderWord(gender));
            Article expected{.key = {kind},
                             .descrip = descrip,
                             .genero = gender,
                             .brand = anyBrand(kind),
                             .family = anyFamily(kind),
                             .season = AnySeason,
                             .colour = AnyColour,
                             .fechAlt = desktop.today(),
                             .esist = 3,
                             .stock = std::vector<int>(size_t(sizes.slotCount())),
                             .prices = std::vector<PriceSet>(size_t(sizes.bandCount()))};
            if (sizes.hasSizes()) {
                user.fill(slotBox(0), "1");
                if (paged)
                    user.press("ADELANTE");
                user.fill(slotBox(sizes.slotCount() - 1), "2");
                expected.stock.front() = 1;
                expected.stock.back() = 2;
            } else {
                user.fill("Actual :", "3");
            }
            for (int band = 0; band < sizes.bandCount(); ++band) {
                if (sizes.isBanded())
                    user.choose(bandCaption, user.entries(bandCaption).at(band));
                user.fill("Normal :", QString::number(10 * (band + 2)));
                expected.prices[size_t(band)].normal = expected.prices[size_t(band)].precio =
                    10_eur * (band + 2);
            }
            user.press("GUARDAR");
            dismissWarnings();
            EXPECT_EQ(buttons(), ArticleShown);
            if (paged)
                user.press("ATRAS");
            if (sizes.hasSizes()) {
                // Both rows of the textile sizes carry it, but only the first page of the shoes.
                EXPECT_EQ(user.reads(kind == Textil ? "TOTAL = 3#1" : "TOTAL = 3"), "Actual :");
            }
            const int code = int(store.number(
                QString("SELECT MAX(%1) FROM %2").arg(articleCodeColumn(kind), articleTable(kind))));
            expected.key.code = ArticleCode(code);
            expected.codBarras = prefixes.at(kind) + QString("%1").arg(code, 6, 10, QChar('0'))
                                 + genderCodes.at(gender) + "99";
            EXPECT_EQ(stored(kind, code), expected);
            user.type("v");

            open(kind);
            user.press("BUSCAR");
            user.press("DESCRIPCION");
            user.type(descrip);
            user.clickRow(0);
            dismissWarnings();
            EXPECT_EQ(user.reads("Descripción :"), descrip);
            if (paged)
                user.press("ADELANTE");
            if (sizes.hasSizes()) {
                EXPECT_EQ(user.reads(slotBox(sizes.slotCount() - 1)), "2");
            }
            if (sizes.isBanded()) {
                user.choose(bandCaption, user.entries(bandCaption).back());
                EXPECT_EQ(user.reads("Normal :"), lastBandPrice());
            }

            user.fill(CommandBox, "m");
            user.fill("Descripción :", descrip + " BIS");
            user.press("GUARDAR");
            dismissWarnings();
            expected.descrip += " BIS";
            EXPECT_EQ(stored(kind, code), expected);

            user.fill(CommandBox, "d");
            user.press("GUARDAR");
            dismissWarnings();
            Article copy = expected;
            copy.key.code = ArticleCode(code + 1);
            copy.codBarras = prefixes.at(kind) + QString("%1").arg(code + 1, 6, 10, QChar('0'))
                             + genderCodes.at(gender) + "99";
            EXPECT_EQ(stored(kind, code + 1), copy);
            EXPECT_EQ(stored(kind, code), expected);
            user.type("v");

            user.open([&] { viewArticle(context, nullptr, copy.key); });
            EXPECT_EQ(buttons(), "IMPRIMIR VOLVER");
            EXPECT_EQ(user.reads("Descripción :"), copy.descrip);
            if (sizes.isBanded()) {
                user.choose(bandCaption, user.entries(bandCaption).back());
                EXPECT_EQ(user.reads("Normal :"), lastBandPrice());
            }
            user.press("VOLVER");

            open(kind);
            user.scan(barcode(copy));
            dismissWarnings();
            user.fill(CommandBox, "e");
            user.answer(Answer::Yes);
            EXPECT_EQ(buttons(), EmptyScreen);
            EXPECT_FALSE(readArticle(store, copy.key));
            EXPECT_TRUE(readArticle(store, expected.key));
            user.type("v");
            EXPECT_EQ(user.screen(), "");
        }
    }
}

TEST_F(Articles, EachStockedBandAsksForItsPrice)
{
    open(Calzado);
    user.press("NUEVO");
    user.fill("Descripción :", "BOTA");
    classify();
    user.choose("Género :", "NIÑA");
    EXPECT_EQ(user.entries("Precio Nº :").join('|'), "20 - 23|24 - 27|28 - 30|31 - 34|35 - 38|39 - 42");
    user.fill("Actual : 24", "5");
    user.press("ADELANTE");
    EXPECT_EQ(user.focus(), "Actual : 32");
    user.fill("Actual : 36", "5");
    user.press("GUARDAR");
    for (const QString band : {"24 - 27", "35 - 38"})
        EXPECT_EQ(user.acknowledge().text,
                  "Introduzca el Precio NORMAL, del Número: " + band + ", del Producto");
    EXPECT_EQ(user.reads("Precio Nº :"), "35 - 38");
    user.type("35");
    user.choose("Precio Nº :", "24 - 27");
    EXPECT_EQ(user.focus(), "Coste :");
    user.fill("Normal :", "25");
    user.press("GUARDAR");
    user.acknowledge();
    EXPECT_EQ(store.text("SELECT ZA2PRECIO || ' ' || ZA5PRECIO || ' ' || (ZA5 + ZA17) FROM ZAPATOS"),
              "2500 3500 10");
}

TEST_F(Articles, KeyboardReachesEveryPageAndBandAfterAScan)
{
    show(addArticle(Calzado, Nino, "BOTA", 30_eur));
    user.press("ADELANTE");
    EXPECT_EQ(user.reads("Actual : 42"), "3");
    user.press("ATRAS");
    user.key(Qt::Key_Backtab);
    user.key(Qt::Key_Backtab);
    EXPECT_EQ(user.focus(), CommandBox);

    user.type("m");
    user.press("Actual : 31");
    EXPECT_THAT(tabs(1), ElementsAre("ADELANTE"));
    user.key(Qt::Key_Return);
    EXPECT_EQ(user.focus(), "Actual : 32");
    user.press("Actual : 42");
    EXPECT_THAT(tabs(4), ElementsAre("Coste :", "Normal :", "Oferta :", "Precio Nº :"));
    user.closeAll();

    // A label read on the footwear screen counts on the textile screen too.
    addArticle(Textil, Nina, "FALDA", 20_eur);
    show(addArticle(Calzado, Senora, "ZUECO", 30_eur));
    dismissWarnings();
    user.closeAll();
    open(Textil);
    user.press("BUSCAR");
    user.press("DESCRIPCION");
    user.type("falda");
    user.clickRow(0);
    dismissWarnings();
    user.key(Qt::Key_Backtab);
    EXPECT_EQ(user.focus(), CommandBox);
    user.type("m");
    user.press("Oferta :");
    EXPECT_THAT(tabs(1), ElementsAre("Precio Tallas :"));
}

TEST_F(Articles, DuplicateKeepsEveryBandAndTheSourceAsItWas)
{
    Article source = addArticle(Textil, Nina, "VESTIDO", 20_eur);
    source.prices[2].normal = source.prices[2].precio = 26_eur;
    source.supplier = addSupplier("TEJIDOS SUR");
    updateArticle(store, source);
    desktop.clock = desktop.clock.addDays(1);
    show(source);
    user.choose("Precio Tallas :", "14 - 18");
    EXPECT_EQ(user.reads("Normal :"), "26,00 €");
    user.type("d");
    user.fill("Normal :", "27");
    user.choose("Precio Tallas :", "8 - 12");
    user.fill("Normal :", "23");
    user.press("GUARDAR");

    Article expected = source;
    expected.key.code = ArticleCode(2);
    expected.codBarras = "120000020299";
    expected.fechAlt = desktop.today();
    expected.prices[1].normal = expected.prices[1].precio = 23_eur;
    expected.prices[2].normal = expected.prices[2].precio = 27_eur;
    EXPECT_EQ(stored(Textil, 2), expected);
    EXPECT_EQ(stored(Textil, 1), source);
}

TEST_F(Articles, ModifyingKeepsOddStockAndIgnoresScans)
{
    Article shirt = addArticle(Textil, Caballero, "CAMISA", 20_eur);
    const Article other = addArticle(Textil, Senora, "BLUSA", 20_eur);
    shirt.stock[0] = -3;
    shirt.stock[20] = 1200;
    updateArticle(store, shirt);
    show(shirt);
    user.type("m");
    user.choose("Género :", "SEÑORA");
    EXPECT_EQ(user.reads("Normal :"), "0,00 €");
    user.choose("Género :", "CABALLERO");
    user.press(CommandBox);
    user.scan(barcode(other));
    EXPECT_EQ(user.reads("Descripción :"), "CAMISA");
    user.type("g");
    EXPECT_EQ(stored(Textil).stock, shirt.stock);
    EXPECT_EQ(stored(Textil).esist, 1254);

    user.type("m");
    user.fill("Descripción :", "OTRA");
    user.key(Qt::Key_Escape);
    user.press("CANCELAR");
    EXPECT_EQ(buttons(), EmptyScreen);
    EXPECT_EQ(user.reads("Descripción :"), "");
    EXPECT_EQ(stored(Textil).descrip, "CAMISA");
}

TEST_F(Articles, ScanThatBeginsOnAButtonPressesNothing)
{
    const Article boots = addArticle(Calzado, Caballero, "BOTA", 30_eur);
    const Article clogs = addArticle(Calzado, Senora, "ZUECO", 30_eur);
    show(boots);
    EXPECT_EQ(tabs(3).last(), "MODIFICAR");
    user.scan(barcode(clogs));
    EXPECT_EQ(user.reads("Descripción :"), "ZUECO");
    EXPECT_EQ(buttons(), ArticleShown);

    user.press("MODIFICAR");
    user.fill("Descripción :", "ZUECO ALTO");
    while (user.focus() != "GUARDAR")
        user.key(Qt::Key_Tab);
    user.scan(barcode(boots));
    EXPECT_EQ(buttons(), Editing);
    EXPECT_EQ(user.reads(CommandBox), "");
    EXPECT_EQ(stored(Calzado, clogs.key.code.value()).descrip, "ZUECO");
}

TEST_F(Articles, AScanIntoABoxLeavesItAsItWas)
{
    const Article boots = addArticle(Calzado, Caballero, "BOTA", 30_eur);
    show(boots);
    user.press("MODIFICAR");
    user.fill("Descripción :", "BOTA ALTA");
    user.scan(barcode(boots));
    EXPECT_EQ(user.reads("Descripción :"), "BOTA ALTA");
    EXPECT_EQ(buttons(), Editing);
    EXPECT_EQ(user.focus(), "Descripción :");

    // Typed by hand, the same digits are a description like any other.
    user.fill("Descripción :", barcode(boots));
    user.key(Qt::Key_Return);
    EXPECT_EQ(user.reads("Descripción :"), barcode(boots));
}

TEST_F(Articles, MasterRowThatIsGoneCountsAsMissing)
{
    const Article belt = addArticle(Complementos, Unisex, "CINTURON", 20_eur);
    store.execute("UPDATE FAMILIAS SET DELETED = 1");
    show(belt);
    user.press("MODIFICAR");
    user.press("GUARDAR");
    EXPECT_EQ(user.acknowledge().text, "Introduzca la familia del producto");
}

TEST_F(Articles, AccessoryHasOneStockFigureAndItsOwnTimes)
{
    open(Complementos);
    user.press("NUEVO");
    user.fill("Descripción :", "BUFANDA");
    classify();
    user.fill("Actual :", "1");
    user.choose("Género :", "UNISEX");
    user.press("GUARDAR");
    EXPECT_EQ(user.acknowledge(), information("Introduzca el precio normal del producto", 3000ms));
    user.type("14.5");
    user.press("GUARDAR");
    EXPECT_EQ(user.acknowledge(), information("Existencias Mínimas del Producto", 2000ms));
    EXPECT_EQ(store.text("SELECT COD_BARRAS || ' ' || ESIST || ' ' || PRECIO FROM COMPLEMENTOS"),
              "140000010599 1 1450");
}

TEST_F(Articles, FailedSaveKeepsTheCardBeingModifiedAsTyped)
{
    for (const Kind kind : {Calzado, Complementos}) {
        show(addArticle(kind, Senora, "ANTES", 20_eur));
        dismissWarnings();
        breakTable(articleTable(kind), "UPDATE");
        user.press("MODIFICAR");
        user.fill("Descripción :", "DESPUES");
        user.press("GUARDAR");
        EXPECT_THAT(user.acknowledge(), IsStoreFailure());
        EXPECT_EQ(user.reads("Descripción :"), "DESPUES");
        EXPECT_EQ(user.focus(), "Descripción :");
        EXPECT_EQ(buttons(), Editing);

        mendTables();
        user.press("GUARDAR");
        dismissWarnings();
        EXPECT_EQ(buttons(), ArticleShown);
        EXPECT_EQ(stored(kind).descrip, "DESPUES");
        user.type("v");
    }
}

TEST_F(Articles, DeletingAsksAndEndsOnAnEmptyScreen)
{
    const Article boots = addArticle(Calzado, Senora, "BOTA", 30_eur);
    show(boots);
    user.type("e");
    EXPECT_EQ(user.answer(Answer::No), question("¿Está seguro que desea eliminar el Producto seleccionado?"));
    EXPECT_EQ(buttons(), ArticleShown);

    breakTable("ZAPATOS", "UPDATE");
    user.press("ELIMINAR");
    user.answer(Answer::Yes);
    EXPECT_THAT(user.acknowledge(), IsStoreFailure());
    EXPECT_EQ(buttons(), EmptyScreen);

    mendTables();
    user.scan(barcode(boots));
    user.press("ELIMINAR");
    user.answer(Answer::Yes);
    EXPECT_FALSE(readArticle(store, boots.key));

    const Article gone = addArticle(Calzado, Senora, "ZUECO", 30_eur);
    user.scan(barcode(gone));
    deleteArticle(store, gone.key);
    user.press("ELIMINAR");
    EXPECT_EQ(user.acknowledge(), information("Seleccione el Producto que desee eliminar"));
    EXPECT_EQ(buttons(), EmptyScreen);
}

TEST_F(Articles, LabelOfNoArticleEmptiesTheScreen)
{
    show(addArticle(Textil, Senora, "BLUSA", 20_eur));
    user.scan("60099380");
    EXPECT_EQ(user.acknowledge(),
              information("El Producto seleccionado no se encuentra dado de alta en el Inventario de Textil",
                          3000ms));
    EXPECT_EQ(buttons(), EmptyScreen);

    user.type("b");
    user.scan("60000380");
    EXPECT_EQ(user.screen(), "frmbusinv");
    user.scan("60099380");
    EXPECT_EQ(buttons(), EmptyScreen);
    user.type("b");
    user.scan("60001380");
    EXPECT_EQ(user.reads("Descripción :"), "BLUSA");
}

TEST_F(Articles, CostIsHiddenFromSalesStaffUntilThePanelIsShownAgain)
{
    context.login.typeName = "DEPENDIENTA";
    show(addArticle(Calzado, Nina, "BOTA", 30_eur));
    user.press("MODIFICAR");
    user.choose("Género :", "NIÑA");
    EXPECT_FALSE(user.isShown("Coste :"));
    user.choose("Precio Nº :", "24 - 27");
    EXPECT_EQ(user.focus(), "Normal :");
    user.choose("Género :", "NIÑO");
    EXPECT_TRUE(user.isShown("Coste :"));
    user.closeAll();

    show(addArticle(Complementos, Unisex, "BUFANDA", 10_eur));
    EXPECT_FALSE(user.isShown("Coste :"));
    user.press("MODIFICAR");
    EXPECT_TRUE(user.isShown("Coste :"));
}

TEST_F(Articles, SupplierAndPhotoAreChosenWhileEditing)
{
    const SupplierCode supplier = addSupplier("PIELES NORTE");
    show(addArticle(Calzado, Caballero, "BOTA", 30_eur));
    user.press("MODIFICAR");
    user.press("PROVEEDOR");
    user.press("NOMBRE");
    user.type("p");
    user.clickRow(0);
    EXPECT_EQ(user.reads("Nombre :"), "PIELES NORTE");
    EXPECT_EQ(user.focus(), "Actual : 35");
    const QString photo = writePicture("bota.jpg");
    desktop.chosenPath = photo;
    user.press("FOTO");
    // Pictures alone, and from the user's own folder while the article has none.
    EXPECT_EQ(desktop.lastChooser, "picture");
    EXPECT_EQ(desktop.pictureStart, "");
    // A file that is no picture, and the chooser given up after it, keep the photo.
    desktop.chosenPath.clear();
    desktop.choices = {QDir(installation.layoutsFolder()).filePath("ticket.json")};
    user.press("FOTO");
    EXPECT_THAT(user.acknowledge().text, HasText("no es una imagen"));
    user.press("GUARDAR");
    EXPECT_EQ(stored(Calzado).supplier, supplier);
    EXPECT_EQ(stored(Calzado).foto, photo);

    user.press("PROVEEDOR");
    EXPECT_EQ(user.screen(), "frmproveedor");
}

TEST_F(Articles, ViewModeOnlyPrints)
{
    context.login.typeName = "DEPENDIENTE";
    const Article soldOut = addArticle(Calzado, Senora, "BOTA", 30_eur, 0);
    const Article other = addArticle(Calzado, Senora, "ZUECO", 30_eur);
    user.open([&] { viewArticle(context, nullptr, {Calzado, ArticleCode(9)}); });
    EXPECT_EQ(user.screen(), "");

    user.open([&] { viewArticle(context, nullptr, soldOut.key); });
    EXPECT_EQ(buttons(), "IMPRIMIR VOLVER");
    EXPECT_EQ(user.reads("Coste :"), "10,00 €");
    user.scan(barcode(other));
    EXPECT_EQ(user.reads("Descripción :"), "BOTA");
    user.fill(CommandBox, "i");
    EXPECT_EQ(user.screen(), "frmimprimir");
    user.press("VOLVER");
    user.type("v");
    EXPECT_EQ(user.screen(), "");
}

TEST_F(Articles, PriceCardReadsTheArticleAgainWithoutWarnings)
{
    setUpPrinting();
    show(addArticle(Calzado, Senora, "BOTA", 30_eur));
    store.update("ZAPATOS", {{"DESCRIP", "BOTA ALTA"}, {"ZS1", 0}});
    user.press("IMPRIMIR");
    user.press("CARTEL");
    user.press("VOLVER");
    EXPECT_EQ(user.reads("Descripción :"), "BOTA ALTA");
    EXPECT_EQ(user.focus(), CommandBox);
    EXPECT_EQ(buttons(), ArticleShown);
}

TEST_F(Articles, SearchNarrowsByEveryFilterAndChoosesByEnter)
{
    const BrandCode brand(store.insert("MARCAS", {{"NOMBRE", "CIERZO"}, {"TIPO", "Z"}}));
    const SeasonCode summer(store.insert("TEMPORADAS", {{"NOMBRE", "VERANO"}}));
    for (const QString descrip : {"BOTA", "BOTIN", "BOTO", "ZUECO"}) {
        Article article = addArticle(Calzado, Senora, descrip, 30_eur);
        article.codFisic = "R" + descrip;
        article.brand = descrip == "BOTO" ? article.brand : brand;
        article.season = descrip == "BOTA" ? article.season : summer;
        updateArticle(store, article);
    }
    open(Calzado);
    user.press("BUSCAR");
    EXPECT_FALSE(user.isShown("DATO A BUSCAR :"));
    user.press("DESCRIPCION");
    user.type("bo");
    EXPECT_THAT(user.rows(), SizeIs(3));
    user.choose("MARCA :", "CIERZO");
    user.choose("TEMPORADA :", "VERANO");
    EXPECT_THAT(user.rows(), ElementsAre("RBOTIN | BOTIN | TODAS | CIERZO | SEÑORA | VERANO | TODOS"));

    user.press("C. FISICO");
    EXPECT_THAT(user.rows(), IsEmpty());
    EXPECT_EQ(user.reads("DATO A BUSCAR :") + user.reads("MARCA :"), "BOTODAS");
    user.type("rbot");
    user.key(Qt::Key_Tab);
    user.key(Qt::Key_Down);
    user.key(Qt::Key_Return);
    EXPECT_EQ(user.reads("Descripción :"), "BOTIN");
    EXPECT_EQ(buttons(), ArticleShown);

    // A label read while the list has the focus is the article wanted, not the row that its Enter reaches.
    user.press("BUSCAR");
    user.press("DESCRIPCION");
    user.type("z");
    user.key(Qt::Key_Tab);
    user.scan(barcode(stored(Calzado, 1)));
    EXPECT_EQ(user.reads("Descripción :"), "BOTA");

    // From the search box, Down reaches into the list and Enter takes a result that is alone.
    user.press("BUSCAR");
    user.press("C. FISICO");
    user.type("rbot");
    user.key(Qt::Key_Down);
    user.key(Qt::Key_Down);
    user.key(Qt::Key_Return);
    EXPECT_EQ(user.reads("Descripción :"), "BOTIN");
    user.press("BUSCAR");
    user.press("DESCRIPCION");
    user.type("zu");
    user.key(Qt::Key_Return);
    EXPECT_EQ(user.reads("Descripción :"), "ZUECO");

    user.press("BUSCAR");
    user.press("VOLVER");
    EXPECT_EQ(buttons(), EmptyScreen);
}

TEST_F(Articles, SizesOfBothRowsLineUp)
{
    show(addArticle(Textil, Caballero, "CAMISA", 20_eur));
    dismissWarnings();
    std::map<int, std::vector<int>> rows;
    for (const QWidget* box : user.window()->findChildren<NumberBox*>()) {
        if (box->isVisible() && box->accessibleName().startsWith("Actual : ")) {
            const QPoint place = box->mapTo(user.window(), QPoint());
            rows[place.y()].push_back(place.x());
        }
    }
    ASSERT_EQ(rows.size(), 2u);
    std::vector<int> upper = rows.begin()->second;
    std::vector<int> lower = rows.rbegin()->second;
    std::ranges::sort(upper);
    std::ranges::sort(lower);
    ASSERT_LT(lower.size(), upper.size());
    upper.resize(lower.size());
    EXPECT_EQ(lower, upper);
}

} // namespace tarvelo
