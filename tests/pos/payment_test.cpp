/*
 * Drives the till as a cashier does, by keys, buttons and scans, and checks how sales, refunds and
 * vouchers are paid, stored and printed. A test fills the sale by scanning, opens the payment
 * panel with the letter r or through pay(), and compares what the screen reads with the stored
 * sale, the stock and the prints recorded by desktop. The amounts rest on two articles: boots at
 * 79,95 €, three of size 38 in stock, and a belt at 20,00 €, five in stock. Sales are numbered
 * from 1 in the order they are stored, so stored(1) is the first one that a test saves.
 */
#include "till_fixture.h"
#include <QWindow>

namespace tarvelo {

using Paying = TillTest;

TEST_F(Paying, CashSaleGivesChangeTakesStockAndPrints)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    scanBoots();
    // The r opens the panel and the 5 lands in its cash box: 79,95 less 5,00 leaves 74,95 owed, so
    // accepting must be refused.
    user.type("r5");
    EXPECT_EQ(user.reads("IMPORTE PENDIENTE :"), "74,95 €");
    user.press("ACEPTAR");
    EXPECT_EQ(
        user.acknowledge(),
        information("NO SE HA REALIZADO EL PAGO, EL IMPORTE A PAGAR ES MENOR QUE EL IMPORTE PENDIENTE"));
    // Empties the cash box, or the digits below would follow the 5. The backspace takes the 7 off
    // again, which leaves 100 and a change of 100,00 - 79,95 = 20,05.
    user.press("BORRAR#1");
    for (const char* key : {"1", "0", "0", "7", "Retroceso"})
        user.press(key);
    EXPECT_EQ(user.reads("CAMBIO :"), "20,05 €");
    // Enter alone carries the sale from the cash box to the stored and printed ticket; no button
    // is pressed on the way.
    user.key(Qt::Key_Return);
    user.key(Qt::Key_Return);
    user.key(Qt::Key_Return);

    EXPECT_EQ(storedCount(), 1);
    EXPECT_EQ(stock(boots, "38"), 2);
    const Sale sale = stored(1);
    // What counts as paid is the price of the sale, not the 100,00 handed over.
    EXPECT_EQ(std::tie(sale.cobrado, sale.pagado, sale.pendiente), std::tuple(true, 79.95_eur, 0_eur));
    EXPECT_EQ(sale.lines.at(0).tipPago, "CONTADO");
    EXPECT_THAT(desktop.printedNames(), ElementsAre("ticket"));
    // The price includes the tax: 79,95 / 1,21 = 66,07, and the remaining 13,88 is the 21 %.
    for (const char* text :
         {"CALZADOS LA PLAZA", "CALLE MAYOR 12", "B12345678", "Nº 1", "05/03/2026 17:42:10", "ADMIN",
          "1 BOTIN 38 79,95 €", "TOTAL 79,95 €", "Base imponible 66,07 €", "21 % incluido 13,88 €", "CONTADO",
          "Entregado 100,00 €", "Cambio 20,05 €", "GRACIAS"})
        EXPECT_THAT(desktop.lastPrint().text(), HasText(text));
    EXPECT_THAT(user.rows(), IsEmpty());
    EXPECT_FALSE(user.isEnabled("COBRAR"));
    EXPECT_EQ(user.focus(), CommandBox);
}

TEST_F(Paying, ThePanelLeavesTheKeyboardWithTheTillAndWorksByItsKeysAllTheSame)
{
    scanBoots();
    // Taken before the panel opens, to prove below that the panel never takes the keyboard from
    // this window.
    const QWindow* till = QGuiApplication::focusWindow();
    user.type("r5");
    ASSERT_EQ(user.screen(), "frmcobrar");
    // So that a scan begun as the panel goes finds the keyboard where it was.
    EXPECT_EQ(QGuiApplication::focusWindow(), till);
    EXPECT_EQ(user.reads("Importe CONTADO"), "5");
    // Choosing the card moves the whole price to it and drops the 5 typed as cash.
    user.key(Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(user.reads("Importe TARJETA"), "79,95 €");
    EXPECT_EQ(user.reads("Importe CONTADO"), "0,00 €");
    user.key(Qt::Key_C, Qt::AltModifier);
    // Typed quickly, as a cashier who knows the pad does: the digits make no code, and the box takes them.
    user.type("100", 10ms);
    EXPECT_EQ(user.reads("CAMBIO :"), "20,05 €");
    user.key(Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(storedCount(), 1);
    EXPECT_EQ(user.screen(), "frmventa");
    EXPECT_EQ(user.focus(), CommandBox);
    EXPECT_EQ(QGuiApplication::focusWindow(), till);
}

TEST_F(Paying, AScanWhilePayingChangesNothingAndIsShownRefused)
{
    scanBoots();
    user.type("r5");
    user.scan(barcode(belt));
    // The panel shows the scan as refused, and its digits must not reach the cash box: the amount
    // owed still reflects the 5 alone.
    EXPECT_TRUE(dynamic_cast<Screen*>(user.window())->isKeepingScanOut());
    EXPECT_EQ(user.reads("IMPORTE PENDIENTE :"), "74,95 €");
    user.press("CANCELAR");
    // The refused scan is not kept for later either: back in the sale there are only the boots.
    EXPECT_THAT(user.rows(), ElementsAre(HasText("BOTIN")));
    EXPECT_EQ(storedCount(), 0);
}

TEST_F(Paying, ScansWhileTheLastChoiceShowsAreTheNextSalesFirstLines)
{
    // With this setting the payment ends in a screen that offers a last choice, and scans can
    // arrive before the cashier has made it.
    store.update("TPV", {{"TICKET", 3}});
    const Article skirt = addArticle(Kind::Textil, Gender::Senora, "FALDA", 30_eur);
    scanBoots();
    pay();
    ASSERT_EQ(user.screen(), "frmticket");
    scanBelt();
    user.wait(300ms);
    user.scan(barcode(skirt, "38"));
    // Nothing pressed, nothing typed: the choice waits.
    EXPECT_EQ(user.screen(), "frmticket");
    EXPECT_EQ(storedCount(), 1);
    user.press("SALIR");
    EXPECT_EQ(user.screen(), "frmventa");
    // The two scans were held back while the choice showed and are read, in their order, once it
    // is gone.
    EXPECT_THAT(user.rows(), ElementsAre(HasText("1 | CINTURON"), HasText("1 | FALDA")));
    EXPECT_EQ(user.reads(CommandBox), "");

    // Whatever the choice.
    pay();
    ASSERT_EQ(user.screen(), "frmticket");
    scanBoots();
    user.press("TICKET");
    EXPECT_THAT(user.rows(), ElementsAre(HasText("1 | BOTIN")));
    EXPECT_EQ(storedCount(), 2);
    // The second sale holds just the belt and the skirt. The boots scanned after it was paid
    // belong to the third.
    EXPECT_EQ(stored(2).lines.size(), 2);
    EXPECT_THAT(desktop.printedNames(), Contains("ticket"));
}

TEST_F(Paying, ADoublePressOnTheRefusalChangesNothingBeneath)
{
    scanBoots();
    scanBoots();
    user.type("r100");
    // The first function raises the refusal, the second checks that the extra press did not go
    // through to the panel. Two pairs of boots cost 159,90, so 100,00 leaves 59,90 owed.
    pressTwiceEachWay(
        "ACEPTAR",
        [&] {
            user.press("ACEPTAR");
            EXPECT_THAT(user.message().value().text, HasText("NO SE HA REALIZADO EL PAGO"));
        },
        [&] {
            EXPECT_FALSE(user.message());
            EXPECT_EQ(user.reads("Importe CONTADO"), "100,00");
            EXPECT_EQ(user.reads("IMPORTE PENDIENTE :"), "59,90 €");
        });
    user.press("CANCELAR");
    EXPECT_EQ(storedCount(), 0);
}

TEST_F(Paying, CardIsAlwaysExactAndTheCashBoxTakesItBack)
{
    scanBoots();
    // The t replaces the 100 in cash by the exact price on the card. Pressing the cash box then
    // takes the amount off the card without filling in cash, so the full 79,95 is owed again.
    user.type("r100t");
    user.press("Importe CONTADO");
    EXPECT_EQ(user.reads("IMPORTE PENDIENTE :"), "79,95 €");
    user.type("c");
    EXPECT_EQ(user.reads("Importe CONTADO"), "79,95");
    // So does the pad.
    user.type("t");
    // A digit on the pad goes to the cash box even while the card is chosen, and so drops the
    // card: 79,95 - 8,00 = 71,95.
    user.press("8");
    EXPECT_EQ(user.reads("Importe CONTADO"), "8");
    EXPECT_EQ(user.reads("Importe TARJETA"), "0,00 €");
    EXPECT_EQ(user.reads("IMPORTE PENDIENTE :"), "71,95 €");
    user.press("CANCELAR");
    EXPECT_EQ(storedCount(), 0);

    user.type("r100t");
    // Clearing the card's box empties what it shows but does not undo the choice: the sale is
    // still stored as paid by card, in full.
    user.press("BORRAR#2");
    EXPECT_EQ(user.reads("Importe TARJETA"), "0,00 €");
    user.press("ACEPTAR");
    const Sale sale = stored(1);
    EXPECT_EQ(std::tie(sale.fpago, sale.entregado, sale.devuelto), std::tuple("TARJETA", 79.95_eur, 0_eur));
}

TEST_F(Paying, RefundsInThreeWays)
{
    // With no letter the refund is a voucher: a line of 20,00 offsets the returned belt, so the
    // total is 0,00 and a voucher prints before the ticket. Paid back in cash or to the card, the
    // total stays at -20,00.
    const std::tuple<QString, QString, Money, QStringList> cases[] = {
        {"", "CONTADO", 0_eur, {"vale", "ticket"}},
        {"c", "CONTADO", -20_eur, {"ticket"}},
        {"t", "TARJETA", -20_eur, {"ticket"}}};
    int number = 0;
    for (const auto& [letter, fpago, paid, prints] : cases) {
        desktop.printed.clear();
        scanBelt();
        user.key(Qt::Key_Up);
        user.type("lr");
        // A scan at the refund panel must neither close it nor add a line; the totals below would
        // show the boots.
        scanBoots();
        EXPECT_EQ(user.screen(), "frmcobrdev");
        user.type(letter + "a");
        const Sale sale = stored(++number);
        EXPECT_EQ(std::tuple(sale.fpago, sale.pagado, sale.total(), sale.entregado),
                  std::tuple(fpago, paid, paid, 0_eur));
        EXPECT_EQ(desktop.printedNames(), prints);
    }
    EXPECT_EQ(stored(1).lines.back().descrip, "VALE DESCUENTO");
    // Five belts at the start and one returned in each of the three sales.
    EXPECT_EQ(stock(belt), 8);
}

TEST_F(Paying, RefundReadsAlikeInEveryWayAndLeavesNothingPending)
{
    const Article bag = addArticle(Kind::Complementos, Gender::Unisex, "BOLSO", 39.90_eur);
    // The letters choose a way and may clear its box; the amounts read VALE, CONTADO, TARJETA.
    const std::tuple<QString, QStringList, QString, Money> cases[] = {
        {"", {"39,90 €", "0,00 €", "0,00 €"}, "CONTADO", 0_eur},
        {"c", {"0,00 €", "-39,90 €", "0,00 €"}, "CONTADO", -39.90_eur},
        {"t", {"0,00 €", "0,00 €", "-39,90 €"}, "TARJETA", -39.90_eur},
        {"cv", {"39,90 €", "0,00 €", "0,00 €"}, "CONTADO", 0_eur},
        {"t#3", {"0,00 €", "0,00 €", "0,00 €"}, "TARJETA", -39.90_eur}};
    int number = 0;
    for (const auto& [letters, amounts, fpago, paid] : cases) {
        user.scan(barcode(bag));
        user.key(Qt::Key_Up);
        user.type("lr");
        ASSERT_EQ(user.screen(), "frmcobrdev");
        EXPECT_EQ(user.reads("TOTAL :"), "-39,90 €");
        // The amount of a refund is fixed by the returned lines, so the pad is off.
        EXPECT_FALSE(user.isEnabled("7"));
        // What follows the # is the number of the box to clear. For "t#3" the card is chosen and
        // its box then emptied, yet the refund still goes to the card.
        const QStringList parts = letters.split('#');
        user.type(parts.first());
        if (parts.size() > 1)
            user.press("BORRAR#" + parts.last());
        EXPECT_EQ((QStringList{user.reads("Importe VALE"), user.reads("Importe CONTADO"),
                               user.reads("Importe TARJETA")}),
                  amounts)
            << letters.toStdString();
        EXPECT_EQ(std::pair(user.reads("IMPORTE PENDIENTE :"), user.reads("CAMBIO :")),
                  std::pair(QString("0,00 €"), QString("0,00 €")))
            << letters.toStdString();
        user.press("ACEPTAR");
        const Sale sale = stored(++number);
        EXPECT_EQ(std::tuple(sale.fpago, sale.pagado, sale.entregado, sale.devuelto, sale.pendiente),
                  std::tuple(fpago, paid, 0_eur, 0_eur, 0_eur))
            << letters.toStdString();
    }
    // The voucher's line carries the refunded amount with its sign turned.
    EXPECT_EQ(stored(1).lines.back().prefin, 39.90_eur);

    // The pad must come back for an ordinary sale after a run of refunds.
    user.scan(barcode(bag));
    user.type("r");
    EXPECT_TRUE(user.isEnabled("7"));
    user.press("CANCELAR");
}

TEST_F(Paying, FailedSaveLeavesTheSaleAsItWasAndPrintsNothing)
{
    scanBelt();
    user.clickRow(0);
    user.type("l");
    // Paying a refund adds a voucher line before the sale is stored. When storing fails, that line
    // must go again, or a second attempt would add another.
    breakTable("CONCEPTOS", "INSERT");
    pay();
    EXPECT_THAT(user.acknowledge(), IsStoreFailure());
    EXPECT_THAT(user.rows(), SizeIs(1));
    EXPECT_EQ(user.reads("PENDIENTE :"), "-20,00 €");
    EXPECT_THAT(desktop.printed, IsEmpty());

    mendTables();
    pay();
    // The second attempt stores the belt and one voucher, under the first number, and returns a
    // single belt to stock: 5 + 1 = 6.
    EXPECT_THAT(stored(1).lines, SizeIs(2));
    EXPECT_EQ(stock(belt), 6);
}

TEST_F(Paying, PrinterThatFailsOrIsMissingLosesNoSale)
{
    desktop.printersFail = true;
    scanBelt();
    pay();
    EXPECT_THAT(user.acknowledge().text, HasText("TICKETS"));
    store.update("CONTENEDOR", {{"TICKETS", ""}});
    scanBelt();
    pay();
    EXPECT_EQ(user.acknowledge(), information("No ha configurado la Impresora para Tickets", 4000ms));
    // Both sales were stored although neither ticket came out.
    EXPECT_EQ(storedCount(), 2);
    EXPECT_THAT(user.rows(), IsEmpty());
}

TEST_F(Paying, VoucherIsSoldOrOnlyPrinted)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    user.type("ac");
    EXPECT_EQ(user.acknowledge(), information("Introduzca el Valor del Vale de Descuento", 4000ms));
    // Accepting with a only prints the voucher; no sale is stored for it. Choosing the card with
    // t, as below, sells it.
    user.type("25a");
    EXPECT_THAT(desktop.lastPrint().text(),
                AllOf(HasText("25,00 €"), HasText("05/03/2026"), HasText("SEIS MESES")));
    EXPECT_EQ(storedCount(), 0);

    breakTable("FACTURA", "INSERT");
    user.type("a30t");
    EXPECT_THAT(user.acknowledge(), IsStoreFailure());
    // A voucher whose sale could not be stored must not stay behind as a line.
    EXPECT_THAT(user.rows(), IsEmpty());
    mendTables();
    user.type("a30t");
    const Sale sale = stored(1);
    EXPECT_EQ(std::tie(sale.cobrado, sale.pagado, sale.entregado), std::tuple(true, 30_eur, 0_eur));
    EXPECT_EQ(sale.lines.at(0).tipPago, "TARJETA");
    EXPECT_THAT(desktop.printedNames(), ElementsAre("vale", "vale", "vale"));
}

TEST_F(Paying, CollectingNothingMoreKeepsTheRecordedPayment)
{
    scanBoots();
    user.type("rta");
    openFromList(1);
    user.fill("Observaciones de la Venta :", "Arreglo");
    user.key(Qt::Key_Tab);
    EXPECT_FALSE(user.isEnabled("TICKET"));
    // A free line costs nothing, so the sale changes without anything more being owed, and paying
    // again must leave the card and its 79,95 as recorded.
    user.type("n");
    pay();
    const Sale sale = stored(1);
    EXPECT_EQ(std::tie(sale.fpago, sale.entregado, sale.obsreco),
              std::tuple("TARJETA", 79.95_eur, "Arreglo"));
    EXPECT_EQ(sale.lines.at(1).tipPago, "TARJETA");
    EXPECT_EQ(user.screen(), "");
}

TEST_F(Paying, CollectedSaleIsNeverStoredWithMoneyOwed)
{
    scanBoots();
    pay();
    openFromList(1);
    scanBelt();
    user.press("VOLVER");
    // Agreeing to save a sale that now owes 20,00 leads to the payment panel. Cancelling there
    // returns to the sale and leaves the stored one with its single line.
    user.press("SI");
    user.press("CANCELAR");
    EXPECT_EQ(user.reads("PENDIENTE :"), "20,00 €");
    EXPECT_THAT(stored(1).lines, SizeIs(1));

    // The same way out by letters, this time accepted: 79,95 + 20,00 = 99,95, and only now does
    // the belt leave the stock.
    user.type("vsa");
    EXPECT_EQ(stored(1).pagado, 99.95_eur);
    EXPECT_EQ(std::pair(stock(boots, "38"), stock(belt)), std::pair(2, 4));
    EXPECT_EQ(user.screen(), "");
}

} // namespace tarvelo
