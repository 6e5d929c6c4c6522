/*
 * Runs the article picker inside a minimal host screen and works it by touch, keyboard and scanner
 * as a sale, a purchase or a transfer. A scan goes from the command box to the panel; a unit comes
 * back through the picked signal and is noted as text, while the finished signal is counted even
 * when nothing was picked. Both records belong to the fixture, so they outlive the screen and keep
 * growing when a test opens another host.
 */
#include "picking/picking_panel.h"

#include "support/fixtures.h"

#include <QAbstractItemView>
#include <QApplication>

namespace tarvelo {
namespace {

const QString SearchBox = "DATO A BUSCAR :";
const QString Commands = "Código de barras";

/// The least that a document screen does with its panel. It notes each unit as "description size cost".
class Document : public Screen {
public:
    Document(Store& store, Host host, QStringList& units, int& finished)
        : Screen(nullptr, "document", "DOCUMENTO", Full)
    {
        auto* panel = new PickingPanel(*this, store, host, m_box);
        setBody(host == Host::Sale ? vbox({panel}) : vbox({m_box, panel}));
        // Scans have to reach the box wherever the focus is; one test scans while the size field
        // has it.
        m_box->catchScans();
        // F acts as the C. FISICO button only while that button is enabled, which it is not until
        // a kind is chosen.
        m_box->setCommands({whenEnabled('F', panel->fisicoButton())});
        on(m_box, &CommandBox::scanned, [panel](Scan scan) { panel->barras(scan); });
        on(panel, &PickingPanel::picked, [&units](const Pick& pick) {
            // The cost is noted because it shows which price band was used; a dash stands for
            // goods without a size.
            units << QStringList{pick.descrip, pick.size.value_or("-"), pick.coste.toPlainString()}.join(
                u' ');
        });
        on(panel, &PickingPanel::finished, [&finished] { ++finished; });
    }

private:
    void opened() override { m_box->reset(); }

    // Member initialisers run before the constructor body, so the box already exists when the
    // panel is given it.
    CommandBox* m_box = new CommandBox;
};

class Picking : public ScreenTest {
protected:
    // Closes the previous host first, so a test can open several in turn. The units and the finish
    // count are not reset, which is why such tests look at the last unit or at running totals.
    void open(Host host)
    {
        user.closeAll();
        user.open([this, host] { Document(store, host, units, finished).exec(); });
    }
    // DESCRIPCION has to be pressed before typing, because it puts the focus in the search box;
    // the results then follow the text without Enter.
    void search(const QString& kind, const QString& text)
    {
        user.press(kind);
        user.press("DESCRIPCION");
        user.type(text);
    }
    // Any popup counts, so this tells of the size list only where no other popup can be open.
    static bool isSizeListOpen() { return QApplication::activePopupWidget() != nullptr; }

    QStringList units;
    int finished = 0;
};

TEST_F(Picking, AShoeIsPickedByRowAndSizeAndAnAccessoryByRowAlone)
{
    addArticle(Kind::Calzado, Gender::Senora, "BOTIN", 80_eur);
    addArticle(Kind::Calzado, Gender::Caballero, "BOTA", 90_eur);
    addArticle(Kind::Calzado, Gender::Caballero, "SANDALIA", 30_eur);
    addArticle(Kind::Complementos, Gender::Unisex, "BOLSO", 20_eur);
    open(Host::Sale);
    EXPECT_THAT(user.enabledButtons(), ElementsAre("CALZADO", "COMPLEMENT.", "NUEVO", "TEXTIL"));

    search("CALZADO", "bo");
    EXPECT_THAT(user.enabledButtons(), ElementsAre("C. FISICO", "COMPLEMENT.", "NUEVO", "TEXTIL"));
    // The match ignores case, and the rows come in order of description although BOTIN was added
    // first.
    EXPECT_THAT(user.rows(), ElementsAre(HasText("BOTA"), HasText("BOTIN")));
    // No sizes are offered while the rows mix genders; clicking BOTIN settles the gender as SEÑORA
    // and brings its 11 sizes.
    EXPECT_THAT(user.entries("NUMERO :"), IsEmpty());
    user.clickRow("BOTIN");
    EXPECT_THAT(user.rows(), ElementsAre("0 | BOTIN | TODAS | TODAS | SEÑORA | TODAS | TODOS"));
    EXPECT_THAT(user.entries("NUMERO :"), SizeIs(11));
    EXPECT_TRUE(isSizeListOpen());
    user.choose("NUMERO :", "38");
    EXPECT_FALSE(user.isShown(SearchBox));
    EXPECT_FALSE(isSizeListOpen());
    EXPECT_EQ(user.focus(), Commands);
    EXPECT_TRUE(user.isEnabled("DESCRIPCION"));

    search("COMPLEMENT.", "B");
    EXPECT_FALSE(user.isShown("NUMERO :"));
    EXPECT_THAT(user.entries("GENERO :"),
                ElementsAre("CABALLERO", "NIÑA", "NIÑO", "SEÑORA", "UNISEX", "TODOS"));
    // An accessory has no size to wait for, so the click on its row already picks it.
    user.clickRow(0);
    EXPECT_THAT(units, ElementsAre("BOTIN 38 10,00", "BOLSO - 10,00"));
    // Finishes are not a count of units: there are three here for two units.
    EXPECT_EQ(finished, 3);
}

TEST_F(Picking, TheSizesOpenAsRowsAFingerCanHitInTheirOrder)
{
    addArticle(Kind::Calzado, Gender::Senora, "BOTIN", 80_eur);
    for (const Host host : {Host::Sale, Host::Purchase, Host::Transfer}) {
        open(host);
        search("CALZADO", "bo");
        user.clickRow("BOTIN");
        ASSERT_TRUE(isSizeListOpen());
        const auto* list = QApplication::activePopupWidget()->findChild<QAbstractItemView*>();
        QStringList shown;
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex entry = list->model()->index(row, 0);
            shown << entry.data().toString();
            EXPECT_GE(list->visualRect(entry).height(), theme::TouchSize)
                << entry.data().toString().toStdString();
        }
        EXPECT_EQ(shown, user.entries("NUMERO :"));
        EXPECT_THAT(shown, ElementsAre("34", "35", "36", "37", "38", "39", "40", "41", "42", "43", "44"));
        // The list opens on its first entry, 34, so one Down and Return take 35.
        user.key(Qt::Key_Down);
        user.key(Qt::Key_Return);
        EXPECT_EQ(units.last(), "BOTIN 35 10,00");
    }
}

TEST_F(Picking, DownLeadsFromTheSearchBoxIntoTheResultsAndEnterTakesTheRow)
{
    addArticle(Kind::Calzado, Gender::Senora, "BOTIN", 80_eur);
    addArticle(Kind::Calzado, Gender::Caballero, "BOTA", 90_eur);
    for (const Host host : {Host::Sale, Host::Transfer}) {
        open(host);
        search("CALZADO", "bo");
        user.key(Qt::Key_Down);
        EXPECT_NE(user.focus(), SearchBox);
        // The first Down enters the results on BOTA and the second moves to BOTIN, which Return
        // then takes as a click would.
        user.key(Qt::Key_Down);
        user.key(Qt::Key_Return);
        EXPECT_THAT(user.rows(), ElementsAre(HasText("BOTIN")));
        ASSERT_TRUE(isSizeListOpen());
        user.key(Qt::Key_Return);
        EXPECT_EQ(units.last(), "BOTIN 34 10,00");
    }
}

TEST_F(Picking, TheFirstSizeAfterTypingCountsOnlyAfterTabOrEnter)
{
    addArticle(Kind::Textil, Gender::Nina, "FALDA", 20_eur);
    open(Host::Transfer);
    search("TEXTIL", "F");
    // The text was left without Tab or Enter, so choosing 8 picks nothing and leaves the list
    // open; the next choice, 10, counts.
    user.choose("TALLA :", "8");
    EXPECT_THAT(units, IsEmpty());
    EXPECT_TRUE(isSizeListOpen());
    user.choose("TALLA :", "10");
    EXPECT_THAT(units, ElementsAre("FALDA 10 10,00"));
    EXPECT_FALSE(user.isEnabled("DESCRIPCION"));

    user.press("C. FISICO");
    EXPECT_TRUE(user.isEnabled("COLOR :"));
    EXPECT_FALSE(user.isEnabled("MARCA :"));
    EXPECT_THAT(user.rows(), IsEmpty());
    // The article's code is 0. Tab completes the search and opens the sizes, so this time the
    // first choice, 2, already picks.
    user.type("0");
    user.key(Qt::Key_Tab);
    EXPECT_TRUE(isSizeListOpen());
    user.choose("TALLA :", "2");
    EXPECT_EQ(units.last(), "FALDA 2 10,00");
}

TEST_F(Picking, EveryChosenFilterApplies)
{
    const int brand = store.insert("MARCAS", {{"NOMBRE", "ALBA"}, {"TIPO", "Z"}});
    const int season = store.insert("TEMPORADAS", {{"NOMBRE", "VERANO"}});
    for (const char* name : {"AMBAS", "MARCA", "TEMPORADA"})
        addArticle(Kind::Calzado, Gender::Senora, name, 20_eur);
    // AMBAS gets both brand and season, the other two only the one they are named after. Either
    // filter alone would leave two rows, so a single row proves that both apply.
    store.update("ZAPATOS", {{"COD_MAR", brand}}, "DESCRIP <> 'TEMPORADA'");
    store.update("ZAPATOS", {{"COD_TEM", season}}, "DESCRIP <> 'MARCA'");
    open(Host::Purchase);
    search("CALZADO", "");
    user.choose("MARCA :", "ALBA");
    user.choose("TEMPORADA :", "VERANO");
    EXPECT_THAT(user.rows(), ElementsAre(HasText("AMBAS")));
    EXPECT_EQ(user.focus(), SearchBox);
}

TEST_F(Picking, AScanLeavesTheSearchInItsOwnKindAndNoKindFindsNothing)
{
    addArticle(Kind::Calzado, Gender::Senora, "BOTIN", 80_eur);
    const Article belt = addArticle(Kind::Complementos, Gender::Unisex, "BOLSO", 20_eur);
    open(Host::Sale);
    // With no kind chosen C. FISICO is disabled, so F starts no search and B finds nothing.
    user.type("FB");
    EXPECT_THAT(user.rows(), IsEmpty());

    search("CALZADO", "B");
    user.press(Commands);
    user.scan(barcode(belt));
    EXPECT_THAT(units, ElementsAre("BOLSO - 10,00"));
    // BO would match BOLSO too; only BOTIN is listed because the scanned accessory did not change
    // the kind being searched.
    user.fill(SearchBox, "BO");
    EXPECT_THAT(user.rows(), ElementsAre(HasText("BOTIN")));
}

TEST_F(Picking, TheBandIsThatOfTheSlotWhateverItsLabel)
{
    addArticle(Kind::Calzado, Gender::Nino, "BOTA", 30_eur);
    const Article skirt = addArticle(Kind::Textil, Gender::Nina, "FALDA", 20_eur);
    // Made while the slot is still labelled 8. The code holds on to the slot, so scanning it after
    // the relabelling gives M at the second band's 15.
    const QString sizeEight = barcode(skirt, "8");
    store.update("CNIÑO", {{"A4", "9"}, {"A5", "10"}});
    store.update("ZAPATOS", {{"ZN2COSTE", 22_eur}});
    // Two slots now share the label M. Choosing M from the list takes the first, A1, at the first
    // band's 10, while the scan still reaches A4.
    store.update("TNIÑA", {{"A1", "M"}, {"A4", "M"}});
    store.update("TEXTIL", {{"TA2COSTE", 15_eur}});
    open(Host::Purchase);

    user.scan(sizeEight);
    search("CALZADO", "B");
    user.clickRow(0);
    user.choose("NUMERO :", "10");
    search("TEXTIL", "F");
    user.clickRow(0);
    user.choose("TALLA :", "M");
    EXPECT_THAT(units, ElementsAre("FALDA M 15,00", "BOTA 10 22,00", "FALDA M 10,00"));
}

TEST_F(Picking, AScanThatNamesNoUnitAddsNothing)
{
    const Article boot = addArticle(Kind::Calzado, Gender::Senora, "BOTIN", 80_eur);
    const Article shirt = addArticle(Kind::Textil, Gender::Senora, "CAMISA", 30_eur);
    open(Host::Sale);

    const std::pair<QString, Message> cases[] = {
        {barcode(boot), information("Seleccione el Número para controlar el Stock del Producto", 1500ms)},
        {barcode(shirt), information("Seleccione la Talla para controlar el Stock del Producto", 1500ms)},
        {"70000000",
         information("El Producto seleccionado no se encuentra dado de alta en el Inventario", 3000ms)}};
    for (const auto& [code, message] : cases) {
        user.scan(code);
        EXPECT_EQ(user.acknowledge(), message);
    }
    // This scan raises no message and adds no unit, yet it empties the box and brings the finishes
    // to four.
    user.scan("1500000104380");
    EXPECT_EQ(user.reads(Commands), "");
    EXPECT_THAT(units, IsEmpty());
    EXPECT_EQ(finished, 4);
}

TEST_F(Picking, ARowOrALabelThatHasVanishedAddsNothing)
{
    addArticle(Kind::Calzado, Gender::Senora, "BOTIN", 80_eur);
    addArticle(Kind::Complementos, Gender::Unisex, "BOLSO", 20_eur);
    open(Host::Purchase);

    search("CALZADO", "B");
    user.clickRow(0);
    // The list on screen still offers 38, but the label is looked up again when chosen. It is no
    // longer found, so the result is the same message as for a missing size.
    store.update("CSEÑORA", {{"A5", "38.5"}});
    user.choose("NUMERO :", "38");
    EXPECT_EQ(user.acknowledge().text, "Seleccione el Número para controlar el Stock del Producto");

    search("COMPLEMENT.", "B");
    // The row is still listed after the deletion; picking it reads the article again and finds it
    // gone.
    store.update("COMPLEMENTOS", {{"DELETED", true}});
    user.clickRow(0);
    EXPECT_THAT(user.acknowledge().text, HasText("no se encuentra dado de alta"));
    EXPECT_THAT(units, IsEmpty());
    EXPECT_EQ(finished, 3);
}

TEST_F(Picking, ASaleAsksAboutWhatIsSoldOut)
{
    const Article shirt = addArticle(Kind::Textil, Gender::Senora, "CAMISA", 30_eur, 0);
    open(Host::Sale);

    search("TEXTIL", "C");
    user.clickRow(0);
    user.choose("TALLA :", "40");
    EXPECT_EQ(user.answer(Answer::No),
              question("EL PRODUCTO SELECCIONADO CON EL TALLA (40) TIENE AGOTADAS LAS "
                       "EXISTENCIAS, DESEA AÑADIRLO IGUALMETE?"));
    // Answering No drops the article and its sizes and returns to the search box, ready for
    // another search.
    EXPECT_THAT(units, IsEmpty());
    EXPECT_THAT(user.rows(), IsEmpty());
    EXPECT_THAT(user.entries("TALLA :"), IsEmpty());
    EXPECT_EQ(user.focus(), SearchBox);

    user.press(Commands);
    user.scan(barcode(shirt, "40"));
    EXPECT_THAT(user.answer(Answer::Yes).text, HasText("CON LA TALLA (40) TIENE AGOTADAS"));
    EXPECT_THAT(units, SizeIs(1));
}

TEST_F(Picking, ATransferRefusesWhatIsSoldOutAndAPurchaseLooksAtNoStock)
{
    const Article boot = addArticle(Kind::Calzado, Gender::Senora, "BOTIN", 80_eur, 0);
    const Article belt = addArticle(Kind::Complementos, Gender::Unisex, "CINTO", 20_eur, 3);
    // Puts the minimum at exactly the belt's stock of 3. A transfer warns on reaching it but still
    // adds the unit, whereas the boot at 0 is refused.
    store.update("CONTENEDOR", {{"EXISTEN", 3}});
    open(Host::Transfer);

    search("CALZADO", "B");
    user.clickRow(0);
    user.choose("NUMERO :", "38");
    EXPECT_EQ(
        user.acknowledge(),
        exclamation("EL PRODUCTO SELECCIONADO CON EL NUMERO (38) TIENE AGOTADAS LAS EXISTENCIAS", 2500ms));
    EXPECT_EQ(user.focus(), Commands);
    user.scan(barcode(belt));
    EXPECT_EQ(user.acknowledge(),
              exclamation("EL PRODUCTO SELECCIONADO TIENE EXISTENCIAS MINIMAS =3", 2500ms));
    EXPECT_THAT(units, ElementsAre("CINTO - 10,00"));

    open(Host::Purchase);
    user.scan(barcode(boot, "38"));
    user.scan(barcode(belt));
    // One unit is left from the transfer; the purchase adds the sold-out boot and the belt without
    // asking.
    EXPECT_THAT(units, SizeIs(3));
}

TEST_F(Picking, AScanWhileTheSizesAreOfferedChoosesNoSize)
{
    addArticle(Kind::Calzado, Gender::Senora, "BOTIN", 80_eur);
    const Article belt = addArticle(Kind::Complementos, Gender::Unisex, "BOLSO", 20_eur);
    open(Host::Sale);
    search("CALZADO", "B");
    user.clickRow(0);
    EXPECT_TRUE(isSizeListOpen());
    // The scan has to close the open list without its digits or its Enter choosing a size of
    // BOTIN.
    user.scan(barcode(belt));
    EXPECT_THAT(units, ElementsAre("BOLSO - 10,00"));
    EXPECT_EQ(user.focus(), Commands);
    user.clickRow(0);
    user.key(Qt::Key_Escape);
    EXPECT_FALSE(isSizeListOpen());
    EXPECT_EQ(user.focus(), "NUMERO :");
    // Now the list is closed but the size field has the focus. A combo box takes typed characters
    // as a search among its entries, so the scan must be caught before it gets there.
    user.scan(barcode(belt));
    EXPECT_THAT(units, ElementsAre("BOLSO - 10,00", "BOLSO - 10,00"));
}

} // namespace
} // namespace tarvelo
