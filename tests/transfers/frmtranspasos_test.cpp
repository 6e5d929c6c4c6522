#include "transfers/frmtranspasos.h"

#include "stock/posting.h"
#include "support/fixtures.h"
#include "transfers/transfer_store.h"
#include "ui/grid.h"

namespace tarvelo {
namespace {

const QString Commands = "Código de barras";
const QString Number = "Nº Traspaso :";
const QString Shop = "Tienda :";
enum Column { Description = 1, Units, Cost };

class Transfers : public ScreenTest {
protected:
    Transfers()
    {
        user.open([this] { openTransfers(context, nullptr); });
    }

    /// Starts a transfer to SORIA with that many boots on it.
    void start(int units)
    {
        user.press("NUEVO");
        user.fill(Shop, "soria");
        user.press(Commands);
        for (int unit = 0; unit < units; ++unit)
            user.scan(barcode(boot, "38"));
    }
    void clickCell(int row, Column column)
    {
        Grid* grid = user.grid();
        user.click(grid->viewport(), grid->visualRect(grid->model()->index(row, column)).center());
    }
    Transfer stored(int number) { return readTransfer(store, TransferNumber(number)).value(); }

    const Article boot = addArticle(Kind::Calzado, Gender::Senora, "BOTIN", 80_eur, 9, 30_eur);
    const Article belt = addArticle(Kind::Complementos, Gender::Unisex, "CINTO", 20_eur, 9, 5_eur);
    const ShopCode soria{store.insert("TIENDAS", {{"NOMBRE", "SORIA"}})};
};

TEST_F(Transfers, ScannedSearchedAndFreeLinesAreSavedPostedAndPrinted)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    setUpPrinting();
    store.execute("UPDATE ZAPATOS SET COD_FISIC = 'BT-7'");
    EXPECT_THAT(user.enabledButtons(), ElementsAre("BUSCAR", "NUEVO", "VOLVER"));
    start(1);
    EXPECT_THAT(user.enabledButtons(),
                ElementsAre("CANCELAR", "EMPLEADO", "GUARDAR", "INVENTARIO", "TIENDA"));
    user.fill("Observaciones del Traspaso :", "URGENTE");
    user.key(Qt::Key_Tab);

    user.type("I");
    user.scan(barcode(boot, "38"));
    EXPECT_EQ(user.focus(), Commands);
    user.scan(barcode(boot, "39"));
    user.type("CDC");
    user.clickRow("CINTO", "Productos");
    user.type("N");
    clickCell(3, Description);
    user.type("perchas");
    clickCell(3, Cost);
    user.type("1,5");
    user.key(Qt::Key_Return);
    user.type("VG");

    EXPECT_THAT(user.rows(), ElementsAre("38 | BOTIN | 2 | 30,00 €", "39 | BOTIN | 1 | 30,00 €",
                                         "---- | CINTO | 1 | 5,00 €", "---- | PERCHAS | 1 | 1,50 €"));
    EXPECT_EQ(user.reads(Number), "1");
    EXPECT_EQ(user.reads("TOTAL"), "96,50 €");
    EXPECT_EQ(user.focus(), "NUEVO");
    EXPECT_THAT(user.enabledButtons(),
                ElementsAre("BUSCAR", "DEVOLVER", "ELIMINAR", "IMPRIMIR", "MODIFICAR", "NUEVO", "VOLVER"));
    EXPECT_EQ(std::tuple(stock(boot, "38"), stock(boot, "39"), stock(belt)), std::tuple(7, 8, 8));

    user.press("IMPRIMIR");
    EXPECT_THAT(readPreview(), AllOf(HasText("Traspaso nº 1"), HasText("SORIA"), HasText("ADMIN"),
                                     HasText("05/03/2026"), HasText("URGENTE"), HasText("BT-7 BOTIN 38 2"),
                                     HasText("96,50 €"), HasText("260,00 €"), Not(HasText("0 PERCHAS"))));
}

TEST_F(Transfers, NothingMovesAndTheLinesKeepEightRowsInTheSmallestWindow)
{
    user.resize(theme::SmallestWindow);
    PlaceKeeper places(user);
    const Step steps[] = {
        {"the empty screen", [] {}},
        {"a new transfer", [this] { start(1); }},
        {"INVENTARIO", [this] { user.type("I"); }},
        {"a scan", [this] { user.scan(barcode(boot, "39")); }},
        {"TEXTIL", [this] { user.press("TEXTIL"); }},
        {"COMPLEMENT.", [this] { user.type("C"); }},
        {"DESCRIPCION", [this] { user.type("D"); }},
        {"a search",
         [this] {
             user.type("CIN");
             EXPECT_TRUE(user.isShown("DATO A BUSCAR :"));
         }},
        {"its row", [this] { user.clickRow("CINTO", "Productos"); }},
        {"a free line", [this] { user.type("N"); }},
        {"a selected line", [this] { user.clickRow(0); }},
        {"a line lowered",
         [this] {
             user.press("ELIMINAR");
             user.answer(Answer::Yes);
         }},
        {"the lines closed", [this] { user.type("V"); }},
        {"saved", [this] { user.type("G"); }},
    };
    places.walk(steps, "Líneas del traspaso");
    EXPECT_THAT(user.rows(), ElementsAre(HasText("39 | BOTIN | 1"), HasText("CINTO"), HasText("VARIOS")));
}

TEST_F(Transfers, TheSearchStandsBesideTheCommandBoxAndLeavesTheLinesEightRows)
{
    addArticle(Kind::Calzado, Gender::Caballero, "BOTA", 60_eur);
    start(1);
    user.type("I");
    user.type(QString(12, u'N'));
    user.press("CALZADO");
    const int fullWidth = user.control(Commands)->width();
    for (const auto& [window, results] : {std::pair{theme::SmallestWindow, 2}, {QSize(1440, 900), 3}}) {
        SCOPED_TRACE(window.height());
        user.resize(window);
        searchBeside("Líneas del traspaso", results);
        EXPECT_LT(user.control(Commands)->width(), fullWidth / 2);

        user.choose("GENERO :", "CABALLERO");
        EXPECT_THAT(user.rows("Productos"), ElementsAre(HasText("BOTA")));
        EXPECT_EQ(user.focus(), "DATO A BUSCAR :");
        user.clickRow("BOTA", "Productos");
        user.choose("NUMERO :", "40");
        EXPECT_GT(user.control(Commands)->width(), fullWidth * 9 / 10) << "narrow after the search";
        // The mode that was used stays down after a line: the other one releases it.
        user.press("C. FISICO");
    }
    EXPECT_THAT(user.rows("Líneas del traspaso"), Contains(HasText("40 | BOTA | 2")));
}

TEST_F(Transfers, TheHeaderNamesARealShopTheRightEmployeeAndAValidDate)
{
    const ShopCode leon{store.insert("TIENDAS", {{"NOMBRE", "LEON"}})};
    // Names need not be unique: the one logged in is not the first of that name.
    addEmployee("ADMIN");
    context.login.employee = addEmployee("ADMIN");
    user.press("NUEVO");
    for (const char* name : {"", "TERUEL"}) {
        user.fill(Shop, name);
        user.press("GUARDAR");
        EXPECT_EQ(user.acknowledge(), information("Introduzca la tienda del traspaso", 3000ms));
        EXPECT_EQ(user.focus(), "TIENDA");
    }
    user.press("TIENDA");
    user.type("S");
    user.clickRow("SORIA");
    EXPECT_EQ(user.reads(Shop), "SORIA");
    user.fill(Shop, "LEON");
    user.fill("Fecha :", "01022026");
    user.press(Commands);
    user.fill("Fecha :", "3102");
    user.press("GUARDAR");
    EXPECT_EQ(std::tuple(stored(1).shop, stored(1).employee, stored(1).fecha),
              std::tuple(leon, context.login.employee, QDate(2026, 2, 1)));
    EXPECT_FALSE(user.isShown("DEVOLVER"));

    store.update("DEPENDIENTES", {{"DELETED", true}});
    start(0);
    EXPECT_EQ(user.reads("Empleado :"), "");
    user.type("G");
    EXPECT_EQ(stored(2).employee, EmployeeCode());
}

TEST_F(Transfers, AScanThatBeginsOnAButtonOrAListIsTakenAndPressesNothing)
{
    user.scan(barcode(belt));
    EXPECT_TRUE(user.isEnabled("NUEVO"));

    user.press("NUEVO");
    user.press("GUARDAR");
    user.acknowledge();
    user.scan(barcode(boot, "38"));
    EXPECT_EQ(user.focus(), Commands);
    EXPECT_EQ(user.reads(Commands), "");
    user.fill(Shop, "SORIA");
    user.key(Qt::Key_Return);
    user.type("ICDC");
    user.key(Qt::Key_Return);
    EXPECT_EQ(user.focus(), "Productos");
    user.scan(barcode(boot, "38"));
    EXPECT_EQ(user.focus(), Commands);
    EXPECT_EQ(user.reads(Commands), "");
    user.type("VG");
    EXPECT_THAT(user.rows(), ElementsAre("38 | BOTIN | 2 | 30,00 €"));
}

TEST_F(Transfers, AScanIntoALineBoxLeavesTheLineAsTypedAndAddsTheScannedArticle)
{
    start(2);
    user.type("I");
    clickCell(0, Units);
    user.type("3");
    user.scan(barcode(belt));
    EXPECT_EQ(user.focus(), Commands);
    EXPECT_THAT(user.rows(), ElementsAre("38 | BOTIN | 3 | 30,00 €", HasText("CINTO | 1")));
    user.type("VG");
    EXPECT_EQ(stock(boot, "38"), 6);
}

TEST_F(Transfers, EliminarLowersThenMarksThenRecoversALine)
{
    start(2);
    user.type("I");
    clickCell(0, Units);
    EXPECT_EQ(user.focus(), "Unidades :");
    EXPECT_FALSE(user.isEnabled("ELIMINAR"));

    clickCell(0, Description);
    user.press("ELIMINAR");
    EXPECT_EQ(user.reads("Unidades :"), "1");
    user.type("L");
    EXPECT_EQ(user.answer(Answer::Yes),
              question("¿Está seguro que desea eliminar el Producto seleccionado?"));
    EXPECT_EQ(user.reads("TOTAL"), "0,00 €");
    EXPECT_FALSE(user.isEnabled("RECUPERAR"));

    clickCell(0, Description);
    EXPECT_FALSE(user.isEnabled("DEVOLVER"));
    user.press("RECUPERAR");
    EXPECT_EQ(user.answer(Answer::Yes),
              question("¿Está seguro que desea recuperar el Producto seleccionado?"));
    EXPECT_EQ(user.focus(), Commands);
    user.key(Qt::Key_Escape);
    user.key(Qt::Key_Escape);
    user.press("GUARDAR");
    EXPECT_EQ(stock(boot, "38"), 8);
}

TEST_F(Transfers, AReturnedLineStaysReturnedWhateverItsCost)
{
    start(2);
    user.type("G");
    user.press("MODIFICAR");
    user.type("I");
    clickCell(0, Description);
    user.press("DEVOLVER");
    EXPECT_FALSE(user.isEnabled("Coste :"));

    clickCell(0, Cost);
    user.type("12");
    EXPECT_FALSE(user.isEnabled("DEVOLVER"));
    user.key(Qt::Key_Tab);
    EXPECT_FALSE(user.isEnabled("Coste :"));
    user.type("VG");
    EXPECT_THAT(user.rows(), ElementsAre("38 | BOTIN | 2 | -12,00 €"));
    EXPECT_EQ(user.reads(Number), "1");
    EXPECT_EQ(stock(boot, "38"), 11);
}

TEST_F(Transfers, CancellingLeavesAnEmptyScreenAndAFailedSaveTheTransferBeingEdited)
{
    start(1);
    user.type("G");
    user.press("MODIFICAR");
    user.scan(barcode(belt));
    user.type("C");
    EXPECT_THAT(user.rows(), IsEmpty());

    start(1);
    breakTable("TRANSPASOS", "INSERT");
    user.type("G");
    EXPECT_THAT(user.acknowledge(), IsStoreFailure());
    EXPECT_THAT(user.rows(), SizeIs(1));
    EXPECT_TRUE(user.isEnabled("GUARDAR"));
    EXPECT_THAT(stored(1).lines, SizeIs(1));
    EXPECT_EQ(std::tuple(stock(boot, "38"), stock(belt)), std::tuple(8, 9));
}

TEST_F(Transfers, ATransferIsReturnedByUnitsOrWholeAndFoundAgain)
{
    start(3);
    user.fill("Observaciones del Traspaso :", "URGENTE");
    user.press("GUARDAR");

    breakTable("INVENTARIO", "INSERT");
    user.press("DEVOLVER");
    user.press("VENTA");
    EXPECT_THAT(user.acknowledge(), IsStoreFailure());
    EXPECT_EQ(user.reads(Number), "1");
    mendTables();

    user.press("DEVOLVER");
    user.press("PRODUCTOS");
    EXPECT_EQ(user.screen(), "frmdevprotran");
    user.clickRow(0);
    user.press("Mas");
    user.press("ACEPTAR");
    EXPECT_THAT(user.rows(), ElementsAre("38 | BOTIN | 1 | -30,00 €"));
    EXPECT_EQ(std::tuple(user.reads(Number), user.reads(Shop), stored(2).obsreco),
              std::tuple("2", "SORIA", ""));
    EXPECT_EQ(stock(boot, "38"), 7);

    user.press("BUSCAR");
    user.press("Nº TRASPASO");
    user.type("1");
    user.clickRow(0);
    user.press("DEVOLVER");
    user.press("VENTA");
    EXPECT_EQ(user.reads("TOTAL"), "-90,00 €");
    EXPECT_FALSE(user.isShown("DEVOLVER"));
    EXPECT_EQ(stock(boot, "38"), 10);
}

TEST_F(Transfers, ThePickerGoesByDirectionAlsoOnLinesWithoutAPrice)
{
    start(0);
    user.type("INN");
    clickCell(1, Cost);
    user.type("4");
    user.press("DEVOLVER");
    user.type("VG");

    user.press("DEVOLVER");
    user.press("PRODUCTOS");
    user.clickRow(1);
    EXPECT_EQ(user.acknowledge().text, "El Producto Seleccionado ya ha sido devuelto");
    user.clickRow(0);
    user.press("Mas");
    user.press("ACEPTAR");
    EXPECT_TRUE(stored(2).lines.at(0).devuelta);
}

TEST_F(Transfers, ADeletionSpeaksOfStockOnlyWhenItMovedSome)
{
    const auto saveAndDelete = [this](int units) {
        start(units);
        user.type("G");
        user.press("ELIMINAR");
        EXPECT_EQ(user.answer(Answer::Yes),
                  question("¿Está seguro que desea eliminar el traspaso seleccionado"));
    };
    saveAndDelete(2);
    EXPECT_EQ(user.acknowledge(), information(StockUpdatedText, 2000ms));
    EXPECT_EQ(stock(boot, "38"), 9);
    saveAndDelete(0);
    EXPECT_EQ(user.focus(), "BUSCAR");

    breakTable("TRANSPASOS", "UPDATE");
    saveAndDelete(1);
    EXPECT_THAT(user.acknowledge(), IsStoreFailure());
    EXPECT_EQ(std::tuple(stock(boot, "38"), user.focus()), std::tuple(8, "NUEVO"));
    EXPECT_THAT(user.enabledButtons(), ElementsAre("BUSCAR", "NUEVO", "VOLVER"));
    mendTables();

    start(0);
    user.type("G");
    borrar(store, TransferNumber(4));
    user.press("ELIMINAR");
    EXPECT_EQ(user.acknowledge(), information("Seleccione el traspaso que desee eliminar"));
}

} // namespace
} // namespace tarvelo
