#include "core/text.h"
#include "stock/posting.h"
#include "till_fixture.h"

#include <QScrollBar>

#include <ranges>

namespace tarvelo {

using StoredSale = TillTest;
using SaleReturn = TillTest;
using Salesperson = TillTest;

TEST_F(StoredSale, ParkedSaleTakesItsStockOnceAndIsCollectedLater)
{
    scanBoots();
    user.type("ev");
    EXPECT_THAT(user.rows(), SizeIs(1));
    park();
    EXPECT_EQ(std::pair(stored(1).estado(), stored(1).fpago),
              std::pair(QString("PENDIENTE"), QString("PENDIENTE")));
    scanBelt();
    user.type("bn");
    user.clickRow("1");
    scanBoots();
    pay();
    EXPECT_EQ(storedCount(), 1);
    EXPECT_EQ(stored(1).pagado, 159.90_eur);
    EXPECT_EQ(std::pair(stock(boots, "38"), stock(belt)), std::pair(1, 5));
}

TEST_F(StoredSale, WhatIsOnDependsOnItsStateAndOnWhereItWasOpened)
{
    scanBelt();
    park();
    scanBelt();
    pay();
    const auto controls = [this] {
        QStringList on;
        for (const char* name :
             {"COBRAR", "TICKET", "NUEVA VENTA", "BUSCAR", "DESCUENTO TICKET", "CALZADO", "EMPLEADO"}) {
            if (user.isEnabled(name))
                on << name;
        }
        return on.join(", ") + " > " + user.focus();
    };
    find(2);
    EXPECT_EQ(controls(), "TICKET, NUEVA VENTA, BUSCAR > TICKET");
    user.clickRow(0);
    EXPECT_EQ(lineButtons(), "");
    find(1);
    EXPECT_EQ(controls(),
              "COBRAR, NUEVA VENTA, BUSCAR, DESCUENTO TICKET, CALZADO, EMPLEADO > Código de barras");
    openFromList(2);
    EXPECT_EQ(controls(), "TICKET, CALZADO, EMPLEADO > Código de barras");
    openFromList(1);
    EXPECT_EQ(controls(), "COBRAR > COBRAR");
    scanBelt();
    EXPECT_EQ(user.screen(), "frmventa");
    openFromList(3);
    EXPECT_EQ(user.acknowledge(), information("La Orden de Venta seleccionada ya no existe"));
    EXPECT_EQ(user.screen(), "");
}

TEST_F(StoredSale, SaleDiscountAfterCollectionReachesOnlyWhatIsAdded)
{
    scanBoots();
    pay();
    openFromList(1);
    scanBelt();
    user.type("s");
    EXPECT_EQ(user.reads("Precio :"), "20,00 €");
    user.type("10a");
    EXPECT_THAT(user.rows(),
                ElementsAre("1 | BOTIN | 38 | 79,95 € | 0,00", "1 | CINTURON | ---- | 18,00 € | 10,00"));
    EXPECT_EQ(user.reads("PENDIENTE :"), "18,00 €");
}

TEST_F(StoredSale, ScanOnACollectedSaleLeavesWhatWasCollectedAsItWas)
{
    const auto charged = [](const Line& line) {
        return std::tuple(line.cant, line.prefin, line.dto, line.precio, line.tipPago, line.pago);
    };
    const auto collected = std::tuple(1, 79.95_eur, 10_pct, 71.96_eur, QString("TARJETA"), true);
    struct Case {
        const char* scans;
        QStringList added;
        Money pending;
        int bootsSold;
        int beltsSold;
    };
    const QString belts = "1 | CINTURON | ---- | 20,00 € | 0,00";
    const Case cases[] = {
        {"boots", {"1 | BOTIN | 38 | 89,95 € | 0,00"}, 89.95_eur, 1, 0},
        {"belt", {belts}, 20_eur, 0, 1},
        {"boots, boots", {"2 | BOTIN | 38 | 89,95 € | 0,00"}, 179.90_eur, 2, 0},
        {"boots, belt, boots", {"2 | BOTIN | 38 | 89,95 € | 0,00", belts}, 199.90_eur, 2, 1},
    };
    stocks(store, boots.key, "38", 10);
    int number = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.scans);
        store.update("ZAPATOS", {{"ZSPRECIO", 79.95_eur}}, "COD_ZAP = ?", {boots.key.code});
        user.closeAll();
        user.open([this] { openTill(context, nullptr); });
        scanBoots();
        discount(0, "10");
        user.type("rta");
        ++number;
        ASSERT_EQ(charged(stored(number).lines.at(0)), collected);

        // The boots cost more today, and the sale is opened from a list to add to it.
        store.update("ZAPATOS", {{"ZSPRECIO", 89.95_eur}}, "COD_ZAP = ?", {boots.key.code});
        const std::pair stockBefore(stock(boots, "38"), stock(belt));
        openFromList(number);
        for (const QString& scan : QString(test.scans).split(", "))
            scan == "boots" ? scanBoots() : scanBelt();
        EXPECT_EQ(user.rows(), QStringList{"1 | BOTIN | 38 | 71,96 € | 10,00"} + test.added);
        EXPECT_EQ(user.reads("PENDIENTE :"), test.pending.toString());

        pay();
        const Sale sale = stored(number);
        EXPECT_EQ(charged(sale.lines.at(0)), collected);
        EXPECT_EQ(sale.pagado, 71.96_eur + test.pending);
        for (const Line& added : sale.lines | std::views::drop(1))
            EXPECT_EQ(std::pair(added.tipPago, added.pago), std::pair(QString("CONTADO"), true));
        EXPECT_EQ(std::pair(stock(boots, "38"), stock(belt)),
                  std::pair(stockBefore.first - test.bootsSold, stockBefore.second - test.beltsSold));
    }
}

TEST_F(StoredSale, NumberIsTakenAtTheSaveNotWhenTheSaleStarts)
{
    scanBoots();
    Store otherTill(installation);
    saveSale(otherTill, {.fecha = desktop.today(), .lines = {Line{}}});
    pay();
    EXPECT_EQ(stored(1).lines.at(0).descrip, "VARIOS");
    EXPECT_EQ(stored(2).lines.at(0).descrip, "BOTIN");
}

TEST_F(StoredSale, FailedSaveStopsWhateverAskedForIt)
{
    scanBoots();
    breakTable("FACTURA", "INSERT");
    for (const char* button : {"NUEVA VENTA", "BUSCAR", "VOLVER"}) {
        user.press(button);
        user.press("SI");
        EXPECT_THAT(user.acknowledge(), IsStoreFailure());
        EXPECT_EQ(user.screen(), "frmventa");
        EXPECT_THAT(user.rows(), SizeIs(1));
    }
    mendTables();
    user.type("vv");
    EXPECT_EQ(user.reads(CommandBox), "V");
    user.key(Qt::Key_Escape);
    user.press("SI");
    EXPECT_EQ(user.screen(), "");
    EXPECT_EQ(stock(boots, "38"), 2);
}

TEST_F(StoredSale, SaleOfRemovedLinesIsLeftWithoutAQuestion)
{
    EXPECT_FALSE(user.isEnabled("NUEVA VENTA"));
    scanBelt();
    user.clickRow(0);
    user.type("a");
    EXPECT_TRUE(user.isEnabled("NUEVA VENTA"));
    user.press("VOLVER");
    EXPECT_EQ(user.screen(), "");
    EXPECT_EQ(std::pair(storedCount(), stock(belt)), std::pair(0LL, 5));
}

TEST_F(StoredSale, DeletionGivesStockBackOnceAndLeavesARecord)
{
    scanBoots();
    pay();
    find(1);
    breakTable("FACTURA", "UPDATE");
    user.press("ELIMINAR#2");
    EXPECT_EQ(user.answer(Answer::Yes),
              question("La Orden de Venta seleccionada está Cobrada, ¿está seguro que desea eliminarla?",
                       Icon::Exclamation));
    EXPECT_THAT(user.acknowledge(), IsStoreFailure());
    EXPECT_EQ(user.reads("Nº Venta :"), "1");
    mendTables();
    user.press("ELIMINAR#2");
    user.answer(Answer::Yes);
    EXPECT_THAT(user.rows(), IsEmpty());
    EXPECT_EQ(stock(boots, "38"), 3);
    EXPECT_EQ(store.number("SELECT ORIGINAL FROM RECTIFICACIONES"), 7995);
}

TEST_F(StoredSale, DeclinedDeletionKeepsUnsavedEditsAndOnlyTheFirstTypeDeletes)
{
    scanBoots();
    park();
    for (const bool edited : {false, true}) {
        find(1);
        if (edited)
            scanBelt();
        user.press("ELIMINAR#2");
        EXPECT_EQ(
            user.answer(Answer::No),
            question(
                "La Orden de Venta seleccionada está Pendiente de Cobrar, ¿está seguro que desea eliminarla?"));
        EXPECT_THAT(user.rows(), SizeIs(edited ? 2 : 0));
    }
    context.login.type = EmployeeTypeCode(2);
    openFromList(1);
    EXPECT_FALSE(user.isEnabled("ELIMINAR#2"));
}

TEST_F(StoredSale, TheSecondPressOfADoublePressLeavesTheMessageThatTheFirstOpened)
{
    scanBoots();
    park();
    store.update("DEPENDIENTES", {{"DELETED", true}});
    const struct {
        const char* button;
        std::function<void()> before;
        /// What lies under the finger once the message is on show.
        const char* answer;
        Message message;
    } cases[] = {
        {"ELIMINAR#2", [this] { find(1); }, "SI",
         question(
             "La Orden de Venta seleccionada está Pendiente de Cobrar, ¿está seguro que desea eliminarla?")},
        {"EMPLEADO", [] {}, "ACEPTAR", information("No se ha dado de alta ningun Usuario", 2000ms)},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.button);
        const MessageInTheWay inTheWay(user.control(each.button), each.answer);
        pressTwiceEachWay(each.button, each.before, [&] {
            EXPECT_EQ(user.message(), each.message);
            // A press made on purpose, after the double press, answers it.
            if (each.message.preset)
                user.answer(Answer::No);
            else
                user.acknowledge();
            EXPECT_FALSE(user.message());
            EXPECT_EQ(storedCount(), 1);
        });
    }
}

TEST_F(StoredSale, SaleIsDatedWhenItsFirstLineComes)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    // The till has stood open since the evening before; its empty sale has no date yet.
    const auto shown = [this] { return user.reads("Fecha :") + " " + user.reads("Hora :"); };
    EXPECT_EQ(shown(), " ");
    desktop.clock = {QDate(2026, 3, 6), QTime(9, 15, 2)};
    scanBoots();
    desktop.clock = desktop.clock.addSecs(300);
    scanBelt();
    EXPECT_EQ(shown(), "06/03/2026 09:15:02");
    pay();
    EXPECT_EQ(std::pair(stored(1).fecha, stored(1).hora), std::pair(QDate(2026, 3, 6), QString("09:15:02")));
    EXPECT_THAT(desktop.lastPrint().text(), HasText("06/03/2026"));
    EXPECT_EQ(shown(), " ");

    // A voucher is the first line of its sale; a return's lines are the first of the return.
    user.type("a30t");
    EXPECT_EQ(stored(2).hora, "09:20:02");
    desktop.clock.setTime({12, 0});
    find(1);
    EXPECT_EQ(shown(), "06/03/2026 09:15:02");
    user.type("dv");
    EXPECT_EQ(shown(), "06/03/2026 12:00:00");
    user.type("rca");
    EXPECT_EQ(stored(3).hora, "12:00:00");

    // A stored sale keeps its own, whatever is added to it.
    openFromList(1);
    desktop.clock = desktop.clock.addDays(1);
    scanBelt();
    EXPECT_EQ(shown(), "06/03/2026 09:15:02");
}

TEST_F(SaleReturn, WholeReturnMirrorsTheSaleEvenAtPriceZero)
{
    scanBoots();
    scanBelt();
    discount(0, "15");
    discount(1, "100");
    pay();
    find(1);
    user.type("dv");
    EXPECT_EQ(user.reads("TOTAL :"), "-67,96 €");
    user.type("rca");
    EXPECT_EQ(stored(2).des, -stored(1).des);
    EXPECT_EQ(std::pair(stock(boots, "38"), stock(belt)), std::pair(3, 5));
    find(2);
    EXPECT_FALSE(user.isShown("DEVOLVER#2"));
    // Deleting the return takes back out what came back, the free belt too.
    user.press("ELIMINAR#2");
    user.answer(Answer::Yes);
    EXPECT_EQ(std::pair(stock(boots, "38"), stock(belt)), std::pair(2, 4));
}

TEST_F(SaleReturn, PickerHoldsPicksOfAnyRowAndRefusesReturnedLines)
{
    scanBoots();
    scanBelt();
    scanBelt();
    discount(1, "100");
    user.scan(barcode(boots, "39"));
    user.clickRow(2);
    user.type("l");
    pay();
    find(1);
    user.type("dp");
    user.clickRow(2);
    EXPECT_EQ(user.acknowledge(), information("El Producto Seleccionado ya ha sido devuelto"));
    EXPECT_FALSE(user.isEnabled("Mas"));
    user.clickRow(0);
    user.press("Mas");
    EXPECT_FALSE(user.isEnabled("Mas"));
    user.press("CANCELAR");
    EXPECT_TRUE(user.isShown("VOLVER"));

    // A row stepped back to nothing leaves the picks of the others on offer.
    user.clickRow(1);
    user.press("Mas");
    user.clickRow(0);
    user.press("Mas");
    user.press("Menos");
    EXPECT_FALSE(user.isShown("VOLVER"));
    EXPECT_TRUE(user.isShown("ACEPTAR"));
    user.type("a");
    EXPECT_THAT(user.rows(), ElementsAre("1 | CINTURON | ---- | 0,00 € | 100,00"));
    pay();
    EXPECT_EQ(stock(belt), 4);
}

TEST_F(SaleReturn, PickerScrollsByItsButtonsAlone)
{
    user.type(QString(12, u'n'));
    pay();
    find(1);
    user.type("dp");
    const QScrollBar* bar = user.grid()->verticalScrollBar();
    EXPECT_FALSE(bar->isVisible());
    user.press("Bajar");
    EXPECT_GT(bar->value(), 0);
}

TEST_F(SaleReturn, DiscountOnAnExchangeLeavesWhatComesBackAlone)
{
    scanBelt();
    discount(0, "10");
    pay();
    find(1);
    user.type("dv");
    scanBoots();
    user.type("s");
    EXPECT_EQ(user.reads("Precio :"), "79,95 €");
    user.type("20a");
    EXPECT_THAT(user.rows(),
                ElementsAre("1 | CINTURON | ---- | -18,00 € | 10,00", "1 | BOTIN | 38 | 63,96 € | 20,00"));
    pay();
    EXPECT_EQ(stored(2).pagado, 45.96_eur);
}

TEST_F(Salesperson, NamesakesAreToldApartAndTheChoiceLasts)
{
    addEmployee("ANA");
    const EmployeeCode second = addEmployee("ANA");
    user.press("EMPLEADO");
    EXPECT_EQ(user.reads("Empleado :"), "");
    EXPECT_FALSE(user.isShown("CALZADO"));
    user.press("ANA#2");
    for (const int number : {1, 2}) {
        scanBelt();
        pay();
        EXPECT_EQ(stored(number).employee, second);
    }
    user.key(Qt::Key_Tab);
    user.key(Qt::Key_Return);
    user.key(Qt::Key_Return);
    EXPECT_EQ(user.reads("Empleado :"), "ADMIN");
    EXPECT_EQ(user.focus(), CommandBox);
}

TEST_F(Salesperson, PagesHoldFortyAndNoEmployeeLeavesTheTillUsable)
{
    for (int number = 10; number < 50; ++number)
        store.insert("DEPENDIENTES", {{"NOMBRE", encript1(QString("E%1").arg(number))}});
    const QSize size = user.window()->size();
    user.press("EMPLEADO");
    EXPECT_EQ(user.window()->size(), size);
    EXPECT_FALSE(user.isShown("E49"));
    EXPECT_FALSE(user.isEnabled("ANTERIOR"));
    user.press("SIGUIENTE");
    EXPECT_FALSE(user.isEnabled("SIGUIENTE"));
    user.press("E49");
    EXPECT_EQ(user.reads("Empleado :"), "E49");

    store.update("DEPENDIENTES", {{"DELETED", true}});
    user.press("EMPLEADO");
    EXPECT_EQ(user.acknowledge(), information("No se ha dado de alta ningun Usuario", 2000ms));
    EXPECT_TRUE(user.isEnabled("CALZADO"));
}

} // namespace tarvelo
