/*
 * Drives the purchase screen as a user would, with clicks, typed letters and scans, and checks the
 * visible fields, the focus, the messages and the rows in the store. PurchaseScreen gives each
 * test one article, one supplier and a 21 % rate. A test then starts either from NUEVO through
 * begin(), or from a purchase built by order() and saved before the screen opens on it. The
 * recurring rule is that an open line (ABIERTO) leaves the stock alone, and that saving it closed
 * (CERRADO) moves the stock. Steps within a test build on each other, so moving or dropping one
 * changes the amounts and row positions expected later.
 */
#include "purchases/frmcompra.h"

#include "core/ean.h"
#include "purchases/purchase_store.h"
#include "stock/posting.h"
#include "support/fixtures.h"
#include "ui/grid.h"

namespace tarvelo {
namespace {

// The name under which the user helper knows the code box. Most uses compare it with the focus,
// because that is where the screen should be ready for the next scan or letter.
const QString Commands = "Código de barras";
// Expected only after a save or deletion that moves stock. A save with nothing but open lines
// shows no message, so a test must not acknowledge one there.
const Message StockUpdated = information(StockUpdatedText, 2000ms);

// The article and the supplier are members with initialisers, so both are already in the store
// when the constructor body sets the rate.
class PurchaseScreen : public ScreenTest {
protected:
    // The rate must be stored before a purchase is created. The amounts in these tests follow from
    // it: a cost of 60,50 € with VAT is 60.50 / 1.21 = 50,00 € on the line.
    PurchaseScreen() { store.update("EMPRESA", {{"IVA", "21"}}); }

    // Leaves an unsaved purchase in edit mode, with neither supplier nor lines.
    void begin()
    {
        user.open([this] { maintainPurchases(context, nullptr); });
        user.press("NUEVO");
    }
    // Searches by name and takes the first row found. A test that adds another supplier whose name
    // starts with H could get that one instead of HORMAS.
    void chooseSupplier()
    {
        user.press("PROVEEDOR");
        user.press("NOMBRE");
        user.type("H");
        user.clickRow(0);
    }
    /// Two pairs of boots in size 38, for 121,00 € with VAT.
    Purchase order()
    {
        Purchase purchase = newPurchase(store, context.login.employee, desktop.today());
        purchase.supplier = supplier;
        // addUnit returns the index of the line it put the unit on, and the count there is then
        // set to two directly.
        purchase.lines.at(purchase.addUnit(pickOf(store, boots, 4), desktop.today())).unid = 2;
        return purchase;
    }
    // Saves first and opens by number, so the screen shows what was read back from the store and
    // not the object passed in. It opens in browsing mode; a test presses MODIFICAR to edit.
    void openOn(const Purchase& purchase)
    {
        const PurchaseNumber number = savePurchase(store, purchase).purchase.number;
        user.open([=, this] { openPurchase(context, nullptr, number); });
    }
    // Closing the lines before the save makes that save bring the two pairs into stock, so the
    // screen opens with 2 in size 38.
    void openReceived()
    {
        Purchase purchase = order();
        purchase.closeAllLines();
        openOn(purchase);
    }
    // Needs the purchase in edit mode: while browsing, a click on a row leaves for the article's
    // screen.
    void editLine(int index)
    {
        user.clickRow(index);
        user.press("MODIFICAR PRODUCTO");
    }
    void doubleClickPayment(int index)
    {
        // visualRect gives coordinates within the viewport, so the click has to go to the viewport
        // and not to the grid itself. The last argument makes it a double click, which marks or
        // unmarks the payment during editing.
        Grid* grid = user.grid("Pagos");
        user.click(grid->viewport(), grid->visualRect(grid->model()->index(index, 0)).center(), 2);
    }
    // Reads purchase 1, the number given to the first one saved in a test. value() throws if
    // nothing has been saved yet.
    Purchase stored() { return readPurchase(store, PurchaseNumber(1)).value(); }

    const Article boots = addArticle(Kind::Calzado, Gender::Senora, "BOTA", 99_eur, 0, 60.50_eur);
    const SupplierCode supplier = addSupplier("HORMAS");
};

// Follows one purchase from entry to deletion, with one line closed at first and the others later,
// so that each stock change can be told apart.
TEST_F(PurchaseScreen, AnOrderOfScannedSearchedAndFreeLinesIsReceivedLineByLineAndDeleted)
{
    const Article belt = addArticle(Kind::Complementos, Gender::Unisex, "CINTURON", 25_eur, 0, 12.10_eur);
    begin();
    EXPECT_THAT(user.enabledButtons(),
                ElementsAre("CANCELAR", "EMPLEADO", "GUARDAR", "INVENTARIO", "PROVEEDOR"));
    EXPECT_EQ(user.reads("Empleado :"), "ADMIN");
    EXPECT_EQ(user.reads("Nº Compra :"), "Nueva");
    EXPECT_TRUE(user.sees("21 %"));
    chooseSupplier();
    user.scan(barcode(boots, "38"));
    // The same size is added again through the search: c for CALZADO, d for DESCRIPCION, then the
    // text "bo". It joins the scanned line, which is why the first row later shows 2 units.
    user.press("INVENTARIO");
    user.type("cdbo");
    user.clickRow("BOTA");
    user.choose("NUMERO :", "38");
    user.press("INVENTARIO");
    user.scan(barcode(belt));
    user.press("INVENTARIO");
    // In the add panel n is NUEVO, which appends a free line with no article behind it. It is the
    // third line, hence editLine(2).
    user.type("n");
    editLine(2);
    user.type("portes");
    user.fill("Coste", "8");
    user.fill("%Dto", "25");
    EXPECT_EQ(user.reads("Total"), "6,00 €");
    user.press("ACEPTAR");
    // ESTADO with PRODUCTO closes just the selected line, so the boots are received while the
    // other two stay pending.
    user.clickRow(0);
    user.press("ESTADO");
    user.press("PRODUCTO");
    EXPECT_THAT(user.rows(), ElementsAre("2 | BOTA | 38 | 50,00 € | CERRADO | 0,00 | 100,00 €",
                                         "1 | CINTURON | ----- | 10,00 € | ABIERTO | 0,00 | 10,00 €",
                                         "1 | PORTES | ---- | 8,00 € | ABIERTO | 25,00 | 6,00 €"));
    EXPECT_EQ(user.reads("Desc. :"), "2,00 €");
    // The base is 100 + 10 + 6 = 116,00 €, and with 21 % VAT 116 × 1.21 = 140,36 €. The 2,00 € of
    // discount above is 25 % of the 8,00 € for PORTES.
    EXPECT_EQ(user.reads("TOTAL :"), "140,36 €");
    user.type("g");
    EXPECT_EQ(user.acknowledge(), StockUpdated);
    EXPECT_EQ(user.focus(), "NUEVO");
    EXPECT_EQ(user.reads("Nº Compra :"), "1");
    EXPECT_THAT((std::array{stock(boots, "38"), stock(belt)}), ElementsAre(2, 0));

    user.press("BUSCAR");
    user.press("PROVEEDOR");
    user.clickRow(0);
    user.press("MODIFICAR");
    // With one line already closed, ESTADO asks about closing all those still pending. Once they
    // are closed there is nothing left to close and the button goes off.
    user.press("ESTADO");
    EXPECT_EQ(
        user.answer(Answer::Yes),
        question(
            "¿Está seguro que desea cerrar el estado de los Productos pendientes de la Orden de Compra?"));
    EXPECT_FALSE(user.isEnabled("ESTADO"));
    user.press("GUARDAR");
    EXPECT_EQ(user.acknowledge(), StockUpdated);
    // Only the belt moves now. The boots stay at 2 because a line received in an earlier save is
    // not counted a second time.
    EXPECT_THAT((std::array{stock(boots, "38"), stock(belt)}), ElementsAre(2, 1));

    user.press("ELIMINAR");
    EXPECT_THAT(user.answer(Answer::Yes).text, HasText("está Pendiente de Facturar"));
    EXPECT_EQ(user.acknowledge(), StockUpdated);
    // Deleting takes back what the closed lines had brought in: 2 pairs and 1 belt.
    EXPECT_THAT((std::array{stock(boots, "38"), stock(belt)}), ElementsAre(0, 0));
    EXPECT_THAT(user.enabledButtons(), ElementsAre("BUSCAR", "NUEVO", "VOLVER"));
    EXPECT_FALSE(user.sees(" %"));
}

// Walks through the states of the screen in its smallest window, with PlaceKeeper watching the
// places and the lines.
TEST_F(PurchaseScreen, NothingMovesAndTheLinesKeepEightRowsInTheSmallestWindow)
{
    user.open([this] { maintainPurchases(context, nullptr); });
    user.resize(theme::SmallestWindow);
    PlaceKeeper places(user);
    // Each step starts from the state left by the one before. INVENTARIO, c, d and "bo" lead to
    // the row, and the size chosen there becomes the second line, which editLine(1) then opens.
    const Step steps[] = {
        {"the empty screen", [] {}},
        {"a new purchase", [this] { user.press("NUEVO"); }},
        {"a supplier", [this] { chooseSupplier(); }},
        {"a scan", [this] { user.scan(barcode(boots, "38")); }},
        {"INVENTARIO", [this] { user.press("INVENTARIO"); }},
        {"CALZADO", [this] { user.type("c"); }},
        {"DESCRIPCION", [this] { user.type("d"); }},
        {"a search",
         [this] {
             user.type("bo");
             // Only here does the search have the whole width.
             EXPECT_GT(user.grid("Productos")->width(), theme::SmallestWindow.width() * 9 / 10);
         }},
        {"its row", [this] { user.clickRow("BOTA"); }},
        {"a size", [this] { user.choose("NUMERO :", "39"); }},
        {"the line editor", [this] { editLine(1); }},
        {"a line edited",
         [this] {
             user.fill("Coste", "8");
             user.press("ACEPTAR");
         }},
        {"saved", [this] { user.type("g"); }},
    };
    // The search takes the place of the purchase, lines and all.
    places.walk(steps, "Líneas", [this] { return !user.isShown("Líneas"); });
    EXPECT_THAT(user.rows("Líneas"), ElementsAre(HasText("BOTA | 38"), HasText("BOTA | 39")));
}

// The checks come in a fixed order: supplier, then base, then payment form. The first save lacks
// all three and reports the supplier; the second lacks two and reports the base.
TEST_F(PurchaseScreen, SavingNeedsASupplierABaseAndAPaymentForm)
{
    // Takes the payment form from the supplier, since choosing a supplier would otherwise fill it
    // in and the last check could not be reached.
    store.execute("UPDATE PROVEEDOR SET COD_PAG = 0");
    begin();
    user.press("GUARDAR");
    EXPECT_EQ(user.acknowledge(), information("Introduzca el Proveedor en la Orden de Compra", 3000ms));
    EXPECT_EQ(user.focus(), Commands);
    chooseSupplier();
    user.press("INVENTARIO");
    // n adds a free line and g saves at once. That line costs nothing, so the base is still zero
    // and the purchase counts as having no product.
    user.type("ng");
    EXPECT_EQ(user.acknowledge(), information("Introduzca algún Producto en la Orden de Compra", 3000ms));
    EXPECT_EQ(user.focus(), "INVENTARIO");
    EXPECT_FALSE(user.isEnabled("PAGOS"));
    editLine(0);
    // A negative cost is enough: the base only has to differ from zero, for PAGOS as well as for
    // saving.
    user.fill("Coste", "-5");
    user.press("ACEPTAR");
    EXPECT_TRUE(user.isEnabled("PAGOS"));
    user.press("GUARDAR");
    EXPECT_EQ(user.acknowledge(), information("Introduzca la Forma de Pago en la Orden de Compra", 3000ms));
    user.choose("Forma de Pago :", "TRANSFERIR");
    user.type("g");
    EXPECT_EQ(stored().forpag, "TRANSFERIR");
}

// The rate in the header and the rate on a line are separate values, and changing the first must
// leave the second alone.
TEST_F(PurchaseScreen, TheHeaderTakesInvoiceDateEmployeeAndRateWithoutRevaluingLines)
{
    const EmployeeCode marta = addEmployee("MARTA");
    openOn(order());
    EXPECT_THAT(user.enabledButtons(),
                ElementsAre("ELIMINAR", "IMPRIMIR", "MODIFICAR", "PROVEEDOR", "VOLVER"));
    user.press("MODIFICAR");
    user.press("Nº Factura :");
    user.type("f-7");
    user.press("Fª Factura :");
    // Leaving the calendar with SALIR sets no date; only a picked day does.
    user.press("SALIR");
    EXPECT_EQ(user.reads("Fª Factura :"), "");
    user.press("Fª Factura :");
    user.pickDay({2026, 3, 2});
    user.press("EMPLEADO");
    user.press("NOMBRE");
    user.type("MAR");
    user.clickRow(0);
    user.press("Iva :");
    // The VAT is worked out from the new header rate: 10 % of 100,00 € is 10,00 €, giving the
    // total of 110,00 € below. The stored line keeps its 21 %.
    user.choose("Iva :", "10");
    EXPECT_EQ(user.reads("Iva :"), "10,00 €");
    user.type("g");

    const Purchase saved = stored();
    EXPECT_EQ(std::tie(saved.numFact, saved.fechFact, saved.employee, saved.nomiva, saved.lines[0].iva),
              std::tuple(QString("F-7"), QDate(2026, 3, 2), marta, QString("10"), 21_pct));
    EXPECT_EQ(user.reads("TOTAL :"), "110,00 €");
    EXPECT_THAT(user.enabledButtons(), ElementsAre("ELIMINAR", "IMPRIMIR", "MODIFICAR", "VOLVER"));
    user.press("ELIMINAR");
    // The invoice number saved above changes the question: a purchase with an invoice gets this
    // text and the exclamation icon, whereas one without is asked about as pending.
    EXPECT_EQ(user.answer(Answer::No),
              question("La Orden de Compra seleccionada está Facturada, ¿está seguro que desea eliminarla?",
                       Icon::Exclamation));
    EXPECT_EQ(user.screen(), "");
}

// Two lines of the same article and size, one closed and one open, must be kept apart by which one
// was clicked.
TEST_F(PurchaseScreen, TheDeleteButtonActsOnTheClickedLineAndNotOnItsClosedTwin)
{
    openReceived();
    user.press("MODIFICAR");
    // A closed line takes no more units, so the two scans make a second, open line with 2 pairs.
    // The base is then 200,00 €.
    for (int scans = 0; scans < 2; ++scans)
        user.scan(barcode(boots, "38"));
    EXPECT_FALSE(user.isEnabled("ELEMINAR PRODUCTO"));
    user.clickRow(1);
    // On an open line each press removes one unit: 200 falls to 150 and then to 100. At zero units
    // the line can no longer be edited, until RECUPERAR PRODUCTO gives one unit back.
    for (const char* total : {"150,00 €", "100,00 €"}) {
        user.press("ELIMINAR PRODUCTO");
        EXPECT_EQ(user.reads("Base :"), total);
    }
    EXPECT_FALSE(user.isEnabled("MODIFICAR PRODUCTO"));
    user.press("RECUPERAR PRODUCTO");
    EXPECT_TRUE(user.isEnabled("MODIFICAR PRODUCTO"));

    user.clickRow(0);
    EXPECT_FALSE(user.isEnabled("MODIFICAR PRODUCTO"));
    // On a closed line the button asks first, and one confirmed press removes both pairs, as the
    // stock shows after saving. Recovering it asks again, and No leaves it deleted.
    user.press("ELIMINAR PRODUCTO");
    EXPECT_EQ(user.answer(Answer::Yes).icon, Icon::Exclamation);
    user.press("RECUPERAR PRODUCTO");
    EXPECT_THAT(user.answer(Answer::No).text, HasText("está cerrado y eleminado"));
    user.clickRow(1);
    user.press("GUARDAR");
    EXPECT_EQ(user.acknowledge(), StockUpdated);
    EXPECT_EQ(stock(boots, "38"), 0);

    user.press("MODIFICAR");
    user.press("ESTADO");
    user.press("PRODUCTO");
    // The closed line is gone after the save. What remains is the open twin with its one recovered
    // unit, now closed here.
    EXPECT_THAT(user.rows(), ElementsAre("1 | BOTA | 38 | 50,00 € | CERRADO | 0,00 | 50,00 €"));
}

// Whatever interrupts the line editor drops the typed text and puts the focus back in the code
// box.
TEST_F(PurchaseScreen, AnythingButAceptarClosesTheEditorWithoutWriting)
{
    openOn(order());
    user.press("MODIFICAR");
    const auto command = [this](const QString& text) {
        user.press(Commands);
        user.scan(text);
    };
    // The order matters: the scan of size 39 adds the second line, which the following clickRow(1)
    // needs. The letter c, Alt+C and Esc cancel only the editor here, and the purchase stays in
    // edit mode.
    const std::function<void()> interruptions[] = {
        [&] { command("c"); },
        [&] { user.key(Qt::Key_C, Qt::AltModifier); },
        [&] { user.key(Qt::Key_Escape); },
        [&] { command(barcode(boots, "39")); },
        [&] { user.clickRow(1); },
        [&] { user.press("ESTADO"), user.press("VOLVER"); },
        [&] { user.press("ELIMINAR PRODUCTO"); },
    };
    for (const auto& interrupt : interruptions) {
        editLine(0);
        user.type("otra");
        interrupt();
        EXPECT_FALSE(user.isShown("ACEPTAR"));
        EXPECT_THAT(user.rows(), testing::Each(HasText("BOTA")));
        EXPECT_EQ(user.focus(), Commands);
    }
}

TEST_F(PurchaseScreen, AScanIntoTheEditorCancelsItAndIsReadAsALine)
{
    const Article belt = addArticle(Kind::Complementos, Gender::Unisex, "CINTURON", 25_eur, 0, 12.10_eur);
    // Builds the short EAN-8 label: 7, the code padded to six digits, and the check digit. A code
    // of 12 gives 7000012, and the check digit 2 makes it 70000122. eanDigits turns the encoded
    // text back into plain digits, as a scanner would send them.
    const QString shortLabel = eanDigits(strToEan8(QString::asprintf("7%06d", belt.key.code.value())).text);
    begin();
    chooseSupplier();
    user.scan(barcode(boots, "38"));
    editLine(0);
    user.fill("U", "7");
    // The 7 typed as units is lost with the editor, so the boots stay at 1 and the belt becomes a
    // line of its own.
    user.scan(shortLabel);
    EXPECT_FALSE(user.isShown("ACEPTAR"));
    EXPECT_THAT(user.rows(), ElementsAre(HasText("1 | BOTA"), HasText("1 | CINTURON")));
    EXPECT_EQ(user.focus(), Commands);

    // Also while the editor tells of a mistake: the message and then the editor give way.
    editLine(0);
    user.fill("%Dto", "150");
    EXPECT_EQ(user.message(), information("El % Descuento del Producto no puede superar el 100%"));
    user.scan(shortLabel);
    EXPECT_FALSE(user.isShown("ACEPTAR"));
    EXPECT_THAT(user.rows(), ElementsAre(HasText("1 | BOTA"), HasText("2 | CINTURON")));
    EXPECT_EQ(user.focus(), Commands);

    // Typed by hand, the same digits and Enter are a description.
    editLine(1);
    // The same characters arrive through type() instead of scan(), and this is all that tells a
    // description from a label.
    user.type(shortLabel);
    user.key(Qt::Key_Return);
    EXPECT_EQ(user.reads("Descripción"), shortLabel);
    EXPECT_EQ(user.focus(), "Coste");
    user.press("ACEPTAR");
    EXPECT_THAT(user.rows(), ElementsAre(HasText("1 | BOTA"), HasText("2 | " + shortLabel)));
}

// Checks the editor's limits on one large line, and that a negative cost turns the purchase into a
// return.
TEST_F(PurchaseScreen, TheEditorLimitsTheDiscountKeepsManyUnitsAndMakesAReturn)
{
    Purchase purchase = order();
    purchase.lines[0].unid = 120;
    openOn(purchase);
    user.press("MODIFICAR");
    editLine(0);
    user.fill("%Dto", "150");
    EXPECT_EQ(user.acknowledge(), information("El % Descuento del Producto no puede superar el 100%"));
    EXPECT_EQ(user.reads("%Dto"), "0,00");
    // Typed without choosing the box again, so this also relies on the focus returning to the
    // discount after the message. 120 × 50 less 15 % is 5.100,00 €.
    user.type("15");
    EXPECT_EQ(user.reads("Total"), "5.100,00 €");
    // A cost of zero clears the discount, so the return below is computed without one.
    user.fill("Coste", "0");
    EXPECT_EQ(user.reads("%Dto"), "0,00");
    user.fill("Coste", "-1,5");
    user.press(Commands);
    // In the code box a single letter is a command: a stands for ACEPTAR and closes the editor
    // with its changes written.
    user.type("a");
    user.press("ESTADO");
    user.press("TODOS");
    user.type("g");
    EXPECT_EQ(user.acknowledge(), StockUpdated);
    // The units remain positive and the negative cost decides the direction: 120 pairs leave the
    // stock, and the base is 120 × -1,50 = -180,00 €.
    EXPECT_EQ(stock(boots, "38"), -120);
    EXPECT_EQ(user.reads("Base :"), "-180,00 €");
}

TEST_F(PurchaseScreen, TheEditorsKeysTypeIntoTheBoxInUseOrElseIntoTheUnits)
{
    openOn(order());
    user.press("MODIFICAR");
    editLine(0);
    user.fill("Coste", "");
    // The on-screen keys write into the cost box, which is in use: 7,50 less the last digit is
    // 7,5, and two pairs make 15,00 €.
    for (const char* key : {"7", ",", "5", "0", "Retroceso"})
        user.press(key);
    EXPECT_EQ(user.reads("Total"), "15,00 €");
    user.fill("U", "");
    user.key(Qt::Key_Return);
    user.fill("%Dto", "10");
    user.key(Qt::Key_Return);
    EXPECT_EQ(user.focus(), "ACEPTAR");
    // The focus is on a button, so the key goes to the units instead: 4 × 7,50 less 10 % is 27,00
    // €.
    user.press("4");
    EXPECT_EQ(user.focus(), "U");
    EXPECT_EQ(user.reads("Total"), "27,00 €");
    // The screen's command box, beside the editor, is no box of the editor's.
    user.fill("Código de barras", "");
    user.press("Retroceso");
    EXPECT_EQ(user.focus(), "U");
    EXPECT_EQ(user.reads("U"), "");
    user.press("4");
    user.press("ACEPTAR");
    EXPECT_THAT(user.rows(), ElementsAre("4 | BOTA | 38 | 7,50 € | ABIERTO | 10,00 | 27,00 €"));
}

// A letter that belongs to the document, typed while the add panel is open, closes the panel and
// then acts.
TEST_F(PurchaseScreen, LettersUnderTheAddPanelFirstReturnToTheDocument)
{
    openOn(order());
    user.press("MODIFICAR");
    user.press("INVENTARIO");
    // t opens TEXTIL within the panel; p is no letter of the panel, so it goes back to the
    // document and opens the payments.
    user.type("tp");
    EXPECT_FALSE(user.isShown("TEXTIL"));
    EXPECT_TRUE(user.sees("HISTORIAL DE PAGOS REALIZADOS"));
    user.press("INVENTARIO");
    EXPECT_THAT(user.enabledButtons(), ElementsAre("CALZADO", "COMPLEMENT.", "NUEVO", "TEXTIL", "VOLVER"));
    user.type("g");
    EXPECT_FALSE(user.isShown("TEXTIL"));
    user.press("MODIFICAR");
    user.scan(barcode(boots, "40"));
    // With the panel closed c means CANCELAR, not CALZADO. The scanned size 40 is dropped and the
    // stored purchase keeps its one line.
    user.type("c");
    EXPECT_EQ(user.screen(), "");
    EXPECT_THAT(stored().lines, SizeIs(1));
}

TEST_F(PurchaseScreen, AScanIsTakenAlsoWhileAButtonHasTheFocus)
{
    begin();
    chooseSupplier();
    // Saving without lines is refused, and acknowledging the message leaves the focus on a button,
    // which is the state this test needs.
    user.press("GUARDAR");
    user.acknowledge();
    ASSERT_EQ(user.focus(), "INVENTARIO");
    user.scan(barcode(boots, "38"));
    EXPECT_THAT(user.rows(), ElementsAre(HasText("BOTA")));
}

// Payments can be unmarked again before saving, and only the marked ones are stored.
TEST_F(PurchaseScreen, PaymentsOfANewPurchaseAreTypedAndMarked)
{
    begin();
    chooseSupplier();
    user.scan(barcode(boots, "38"));
    user.type("pn");
    // While one payment is being typed, no other can be started.
    EXPECT_FALSE(user.isEnabled("Nuevo Pago"));
    user.fill("Fecha", "01032026");
    user.choose("Forma de Pago", "TRANSFERIR");
    user.fill("Pagado", "20");
    user.key(Qt::Key_Tab);
    // One pair costs 60,50 € with VAT, so 20,00 € paid leaves 40,50 €. The next payment takes
    // exactly that remainder, and unmarking it brings the 40,50 € back.
    EXPECT_EQ(user.reads("PENDIENTE :"), "40,50 €");
    user.type("n");
    EXPECT_EQ(user.reads("PENDIENTE :"), "0,00 €");
    doubleClickPayment(1);
    EXPECT_EQ(user.reads("PENDIENTE :"), "40,50 €");
    user.press("GUARDAR");

    user.press("PAGOS");
    EXPECT_THAT(user.rows(), ElementsAre("01/03/2026 | TRANSFERIR | 20,00 €"));
    // Outside edit mode a double click changes nothing, so the amount paid stays at 20,00 €.
    doubleClickPayment(0);
    EXPECT_EQ(user.reads("PAGADO :"), "20,00 €");
    user.key(Qt::Key_Escape);
    EXPECT_EQ(user.focus(), "PAGOS");

    user.press("NUEVO");
    user.scan(barcode(boots, "38"));
    user.type("pn");
    // 31 February does not exist, so the box falls back to the day a new payment starts with. The
    // unfinished date typed next must not hold back CANCELAR.
    user.fill("Fecha", "3102");
    user.key(Qt::Key_Tab);
    EXPECT_EQ(user.reads("Fecha"), "05/03/2026");
    user.fill("Fecha", "01");
    user.press("CANCELAR");
    EXPECT_EQ(user.focus(), "NUEVO");
}

TEST_F(PurchaseScreen, AStoredPurchaseIsSettledInCashAndTheScreenCloses)
{
    Purchase purchase = order();
    purchase.payments.push_back({.fecha = {2026, 1, 9}, .precio = 21_eur});
    openOn(purchase);
    user.press("MODIFICAR");
    user.type("p");
    EXPECT_FALSE(user.isEnabled("Resumen"));
    // The first double click unmarks the 21,00 € and the whole 121,00 € is pending; the second
    // marks it again.
    for (const char* pending : {"121,00 €", "100,00 €"}) {
        doubleClickPayment(0);
        EXPECT_EQ(user.reads("PENDIENTE :"), pending);
    }
    // On this stored purchase the new payment comes complete, with the day, CONTADO and the 100,00
    // € still due, and no boxes to fill in.
    user.press("Nuevo Pago");
    EXPECT_THAT(user.rows(),
                ElementsAre("09/01/2026 | CONTADO | 21,00 €", "05/03/2026 | CONTADO | 100,00 €"));
    EXPECT_FALSE(user.isShown("Pagado"));
    user.type("g");
    EXPECT_EQ(user.screen(), "");
    // The lines are still open, so PAGADO depends on the payments and not on whether the goods
    // have arrived.
    EXPECT_EQ(store.text("SELECT ESTADO FROM COMPRA"), "PAGADO");
}

TEST_F(PurchaseScreen, AFailedStockChangeShowsBothMessagesStoresNothingAndKeepsThePurchase)
{
    begin();
    chooseSupplier();
    user.scan(barcode(boots, "38"));
    user.press("ESTADO");
    user.press("TODOS");
    // Only updates of the shoes' table fail, so the stock change is what stops the save. The
    // purchase must then not be stored either, or goods and document would disagree.
    breakTable("ZAPATOS", "UPDATE");
    user.press("GUARDAR");
    EXPECT_THAT(user.acknowledge(), IsStoreFailure());
    EXPECT_EQ(user.acknowledge(),
              (Message{"EL STOCK DEL PRODUCTO NO SE RESTARAN, PONGASE EN CONTACTO CON SU ADMINISTRADOR",
                       Icon::Question}));
    EXPECT_THAT(user.rows(), SizeIs(1));
    EXPECT_TRUE(user.isEnabled("GUARDAR"));
    EXPECT_EQ(store.number("SELECT count(*) FROM COMPRA"), 0);

    mendTables();
    // Saving again from the same screen succeeds and leaves exactly one purchase, so the failed
    // attempt left nothing behind.
    user.press("GUARDAR");
    EXPECT_EQ(user.acknowledge(), information(StockUpdatedText, 2000ms));
    EXPECT_EQ(store.number("SELECT count(*) FROM COMPRA"), 1);
}

TEST_F(PurchaseScreen, AFailedDeletionOrAMissingPurchaseIsReportedWithoutTheStockMessage)
{
    openReceived();
    // The failure is placed on UPDATE because deleting a purchase updates its row. Just one
    // message follows, without the second one about the stock.
    breakTable("COMPRA", "UPDATE");
    user.press("ELIMINAR");
    user.answer(Answer::Yes);
    EXPECT_THAT(user.acknowledge(), IsStoreFailure());
    EXPECT_EQ(user.screen(), "");

    // No purchase has the number 9. The screen still opens, and ELIMINAR answers with a request to
    // select a purchase.
    user.open([this] { openPurchase(context, nullptr, PurchaseNumber(9)); });
    EXPECT_THAT(user.enabledButtons(), ElementsAre("ELIMINAR", "VOLVER"));
    user.press("ELIMINAR");
    EXPECT_EQ(user.acknowledge(), information("Seleccione la Orden de Compra que desee eliminar", 2000ms));
    EXPECT_EQ(user.screen(), "");
}

// While browsing, a row and PROVEEDOR lead to other screens; in edit mode the same row is selected
// and the same button picks the supplier.
TEST_F(PurchaseScreen, BrowsingLeadsToTheArticleAndToTheSupplier)
{
    openOn(order());
    user.clickRow(0);
    EXPECT_EQ(user.screen(), "frmzapatos");
    user.press("VOLVER");
    EXPECT_EQ(user.focus(), "IMPRIMIR");
    user.press("PROVEEDOR");
    EXPECT_EQ(user.screen(), "frmproveedor");
}

// Checks the text of the previews, with enough lines and payments to run past one page.
TEST_F(PurchaseScreen, ThePrintsRunOverPagesAndShowTheBankOnlyForATransfer)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    setUpPrinting();
    store.update("PROVEEDOR",
                 {{"CUENTA", "ES99001"}, {"COD_BAN", store.insert("BANCOS", {{"NOMBRE", "CAJA SUR"}})}});
    Purchase purchase = order();
    purchase.numFact = "F-7";
    purchase.forpag = "TRANSFERENCIA";
    // The discount must be set before the line is copied 60 times. Each copy is then 90,00 €, the
    // base 5.400,00 €, the VAT 1.134,00 € and the total 6.534,00 €.
    purchase.lines[0].dto = 10_pct;
    purchase.lines.resize(60, purchase.lines[0]);
    // Thirty payments of 17,80 € make 534,00 €, which leaves the round 6.000,00 € pending in the
    // summary.
    purchase.payments.resize(30, {.fecha = {2026, 1, 9}, .precio = 17.80_eur});
    openOn(purchase);
    const auto hasHeadAndAmounts = AllOf(HasText("CALZADOS LA PLAZA"), HasText("HORMAS"), HasText("F-7"),
                                         HasText("I.V.A. 21 % 1.134,00 €"), HasText("6.534,00 €"));
    user.press("IMPRIMIR");
    for (const char* document : {"FACTURA", "O. COMPRA"}) {
        user.press(document);
        const QString text = readPreview();
        EXPECT_THAT(text, AllOf(hasHeadAndAmounts, HasText("CAJA SUR"), HasText("ES99001")));
        EXPECT_EQ(text.count("BOTA 38 2 50,00 € 10,00 90,00 €"), 60);
        // The column heading and the purchase title appear once on each of the two pages.
        EXPECT_EQ(text.count("Descripción"), 2);
        EXPECT_EQ(text.count("Compra nº 1 · HORMAS"), 2);
    }
    user.press("VOLVER");
    // Changed directly in the store while the screen is open. The summary must follow the stored
    // payment form and leave the account number out.
    store.update("COMPRA", {{"FORPAG", "CONTADO"}});
    user.press("PAGOS");
    user.press("Resumen");
    const QString summary = readPreview();
    EXPECT_THAT(summary, AllOf(hasHeadAndAmounts, HasText("PENDIENTE 6.000,00 €"), HasText("BOTA"),
                               Not(HasText("ES99001"))));
    const QString payment = "09/01/2026 CONTADO 17,80 €";
    EXPECT_EQ(summary.count(payment), 30);
    // The payments run on to another page, under their heading again.
    const QStringList pages = summary.split('\f', Qt::SkipEmptyParts);
    EXPECT_GE(std::ranges::count_if(pages, [&](const QString& page) { return page.contains(payment); }), 2);
    for (const QString& page : pages) {
        const qsizetype heading = page.indexOf("HISTORIAL DE PAGOS REALIZADOS");
        if (page.contains(payment)) {
            // On every page with payments the heading must stand above the first of them, not
            // merely appear somewhere.
            EXPECT_TRUE(heading >= 0 && heading < page.indexOf(payment)) << page.toStdString();
        }
    }
    EXPECT_THAT(desktop.printedNames(), ElementsAre("lfacturap", "lcompra", "lresumenp"));
}

} // namespace
} // namespace tarvelo
