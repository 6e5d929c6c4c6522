#include "pos/frmcontrol.h"
#include "pos/frmtickets.h"
#include "pos/ticket_reduction.h"
#include "pos/tickets.h"
#include "support/fixtures.h"
#include "ui/grid.h"

namespace tarvelo {
namespace {

const QString Notice = "IMPORTES REDUCIDOS UN 10 %, NO SON LOS IMPORTES COBRADOS";
const Message StockQuestion =
    question("¿Deséa que los Stocks de los Productos se Actualicen en el Inventario?", Icon::Exclamation);

class SaleLists : public ScreenTest {
protected:
    SaleLists() { setUpPrinting(); }

    Line bootsAt(Money price, Percent discount = {}) const
    {
        return {.article = boots.key,
                .descrip = boots.descrip,
                .numtalla = "38",
                .coste = 10_eur,
                .precio = price.less(discount),
                .prefin = price,
                .dto = discount};
    }

    /// Without a payment the sale stays pending.
    SaleNumber sell(QDate date, const Lines& lines, std::optional<Payment> payment, Percent iva = 21_pct)
    {
        Sale sale{.fecha = date, .hora = "12:00:00", .employee = begona, .iva = iva, .lines = lines};
        sale.calculos();
        if (payment)
            sale.collect(*payment);
        return saveSale(store, sale).number;
    }

    Sale stored(SaleNumber number) { return readSale(store, number).value(); }

    QStringList trail()
    {
        return store.texts(
            "SELECT format('%s %d: %d of %d by %d on %s %s', OPERACION, COD_PRI, PORCENTAJE, BASE - DES,"
            " COD_EMP_REC, FECHA_REC, HORA_REC) FROM RECTIFICACIONES ORDER BY COD_REC");
    }

    const EmployeeCode begona = addEmployee("BEGOÑA");
    const Author author{context.login.employee, desktop.now()};
    const Article boots = addArticle(Kind::Calzado, Gender::Senora, "BOTIN", 121_eur, 9);
    const DateRange march{{2026, 3, 1}, {2026, 3, 31}};
    const SaleNumber cash = sell({2026, 3, 2}, {bootsAt(121_eur)}, Payment::inCash(150_eur, 121_eur));
    const SaleNumber pending = sell({2026, 3, 3}, {bootsAt(50_eur)}, std::nullopt);
    const SaleNumber card =
        sell({2026, 3, 2}, {bootsAt(100_eur, 10_pct)}, Payment{PaymentWay::Tarjeta, 90_eur});
    const SaleNumber january = sell({2026, 1, 3}, {bootsAt(30_eur)}, Payment::inCash(30_eur, 30_eur));
};

class Collections : public SaleLists {
protected:
    Collections()
    {
        user.open([this] { showCollections(context, nullptr); });
        user.type("01032026");
        user.fill("Hasta Fecha :", "31032026");
    }

    void chooseState(const QString& state)
    {
        user.press("ESTADO");
        user.press(state);
    }
    QStringList sums() { return {user.reads("TOTAL :"), user.reads("PENDIENTE :"), user.reads("COBRADO :")}; }
};

class TicketListing : public SaleLists {
protected:
    TicketListing()
    {
        user.open([this] { showTicketListing(context, nullptr); });
        user.type("01032026");
        user.fill("Hasta Fecha", "31032026");
    }

    void print(const QString& choice)
    {
        user.press("Imprimir");
        user.press(choice);
    }
    void reduceBy(const QString& percentage)
    {
        user.fill("% Redu.", percentage);
        user.press("Opciones");
        user.press("MODIFICAR");
        EXPECT_EQ(user.answer(Answer::Yes),
                  question("¿Está seguro que desea modificar los Tickets seleccionados?", Icon::Exclamation));
    }
    void startDeleting()
    {
        user.press("Opciones");
        user.press("ELIMINAR");
    }
    QList<int> redRows()
    {
        const QAbstractItemModel* model = user.grid()->model();
        QList<int> rows;
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data(Qt::BackgroundRole).isValid())
                rows << row;
        }
        return rows;
    }
    QStringList sums() { return {user.reads("BASE TOTAL"), user.reads("I.V.A TOTAL"), user.reads("TOTAL")}; }
};

} // namespace

TEST_F(SaleLists, RectificationsFollowTheFiltersAndKeepTheFirstTotal)
{
    reduceSale(store, cash, author, 10_pct);
    reduceSale(store, cash, author, 50_pct);
    reduceSale(store, card, author, 10_pct);
    deleteSale(store, card, author);
    deleteSale(store, pending, author, Restock::Yes, RecordPending::Yes);

    const QString modified = "Tickets modificados: 1, importe original: 121,00 €";
    const std::pair<SaleFilter, QStringList> cases[] = {
        {{march}, {modified, "Tickets eliminados: 2, importe original: 140,00 €"}},
        {{.dates = march, .fpago = "CONTADO", .employee = begona}, {modified}},
        {{.dates = march, .fpago = "TARJETA"}, {"Tickets eliminados: 1, importe original: 90,00 €"}},
        {{.dates = march, .estado = "PENDIENTE"}, {"Tickets eliminados: 1, importe original: 50,00 €"}},
        {{.dates = march, .employee = author.employee}, {}},
        {{{{2026, 3, 4}, march.to}}, {}},
        {{{{}, march.to}}, {}},
    };
    for (const auto& [filter, lines] : cases)
        EXPECT_EQ(rectificationLines(store, filter), lines);
}

TEST_F(SaleLists, ARewriteLeavesOwedWhatWasAddedToACollectedSale)
{
    // Reopened after it was collected, given one more article and stored before that was collected.
    Sale sale = stored(cash);
    sale.lines.push_back(bootsAt(3.77_eur));
    sale.calculos();
    ASSERT_EQ(sale.pendiente, 3.77_eur);
    saveSale(store, sale);
    for (const auto& [reduction, paid, owed] :
         {std::tuple(10_pct, 108.90_eur, 3.39_eur), std::tuple(10_pct, 98.01_eur, 3.05_eur)}) {
        reduceSale(store, cash, author, reduction);
        const Sale after = stored(cash);
        EXPECT_EQ(after.total(), sumOf(after.lines, &Line::precio));
        EXPECT_EQ(std::tuple(after.pagado, after.pendiente, after.entregado, after.devuelto),
                  std::tuple(paid, owed, 150_eur, 150_eur - paid));
    }
}

TEST_F(SaleLists, EveryRewrittenSaleComesToItsLinesAndToWhatWasListedAfterEachReduction)
{
    // Lines whose prices end in 5 cents are rounded up at 10 %, one by one, unlike their sum.
    const Line refunded = bootsAt(20.05_eur).mirrored(1, {});
    Line twice = bootsAt(10.05_eur);
    twice.cant = 2;
    Sale voucher{.fecha = march.to, .iva = 21_pct};
    voucher.sellVoucher(25.05_eur, PaymentWay::Tarjeta, desktop.now());
    const SaleNumber sales[] = {
        sell(march.to, {bootsAt(100.05_eur), bootsAt(100.05_eur), bootsAt(199.91_eur)},
             Payment{PaymentWay::Tarjeta, 400.01_eur}),
        sell(march.to, {twice, bootsAt(44.45_eur, 10_pct)}, Payment::inCash(100_eur, 60.11_eur)),
        sell(march.to, {bootsAt(33.35_eur), bootsAt(33.35_eur), bootsAt(33.35_eur)}, std::nullopt),
        sell(march.to, {refunded, bootsAt(5.05_eur)}, Payment{PaymentWay::Vale}),
        sell(march.to, {refunded}, Payment{PaymentWay::Contado}),
        saveSale(store, voucher).number,
    };
    const auto total = [](const Sale& sale, Money Line::*price) { return sumOf(sale.lines, price); };
    for (const Percent reduction : {10_pct, 12.5_pct}) {
        std::map<SaleNumber, Money> listed;
        for (const Ticket& ticket : readTickets(store, {march}, reduction))
            listed[ticket.number] = ticket.total;
        for (const SaleNumber number : sales) {
            const Sale before = stored(number);
            reduceSale(store, number, author, reduction);
            const Sale after = stored(number);
            SCOPED_TRACE(QString("%1 at %2").arg(number.value()).arg(reduction.toString()).toStdString());
            EXPECT_EQ(after.base, total(after, &Line::prefin));
            EXPECT_EQ(after.total(), total(after, &Line::precio));
            EXPECT_EQ(after.total(), listed.at(number));
            EXPECT_EQ(after.pendiente, after.cobrado ? Money() : after.total());
            EXPECT_EQ(after.pagado, after.cobrado ? after.total() : Money());
            if (after.fpago == "TARJETA" && !before.entregado.isZero())
                EXPECT_EQ(std::pair(after.entregado, after.devuelto), std::pair(after.total(), Money()));
            else if (before.entregado.isZero())
                EXPECT_EQ(std::pair(after.entregado, after.devuelto), std::pair(Money(), Money()));
            else
                EXPECT_EQ(std::pair(after.entregado, after.devuelto),
                          std::pair(before.entregado, before.entregado - after.total()));
        }
    }
    const Sale card = stored(sales[0]);
    EXPECT_EQ(std::tuple(card.lines[0].precio, card.total(), card.devuelto),
              std::tuple(78.79_eur, 315.01_eur, Money()));
    EXPECT_EQ(card.originalTotal, 400.01_eur);
    EXPECT_EQ(store.number("SELECT count(*) FROM RECTIFICACIONES WHERE COD_PRI = ?", {sales[0]}), 2);
}

TEST_F(Collections, SumsByStateAndPrintsWhatItShows)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    EXPECT_THAT(user.rows(), ElementsAre("1 | 02/03/2026 | 121,00 € | 0,00 € | COBRADO",
                                         "3 | 02/03/2026 | 90,00 € | 0,00 € | COBRADO",
                                         "2 | 03/03/2026 | 50,00 € | 50,00 € | PENDIENTE"));
    EXPECT_THAT(sums(), ElementsAre("261,00 €", "50,00 €", "211,00 €"));

    chooseState("COBRADO");
    deleteSale(store, card, author);
    chooseState("VOLVER");
    const QString deleted = "Tickets eliminados: 1, importe original: 90,00 €";
    EXPECT_THAT(sums(), ElementsAre("121,00 €", "0,00 €", "121,00 €"));
    EXPECT_TRUE(user.sees(deleted));
    user.press("IMPRIMIR");
    EXPECT_THAT(readPreview(),
                AllOf(HasText("Desde el 01/03/2026 hasta el 31/03/2026"), HasText("Estado: COBRADO"),
                      HasText("1 02/03/2026 121,00 € 0,00 € COBRADO"), HasText(deleted)));
    EXPECT_EQ(user.focus(), "VOLVER");

    chooseState("PENDIENTE");
    EXPECT_THAT(user.rows(), SizeIs(1));
    EXPECT_FALSE(user.sees(deleted));
}

TEST_F(Collections, CannotPrintWhenTheTotalsCancelOut)
{
    sell({2026, 3, 9}, {bootsAt(261_eur).mirrored(1, {})}, Payment{});
    user.press("Desde Fecha :");
    EXPECT_THAT(user.rows(), SizeIs(4));
    EXPECT_FALSE(user.isEnabled("IMPRIMIR"));
    user.fill("Desde Fecha :", "0103202");
    EXPECT_THAT(user.rows(), IsEmpty());
}

TEST_F(Collections, ShowsASaleCollectedFromTheList)
{
    user.clickRow("PENDIENTE");
    user.press("COBRAR");
    user.press("ACEPTAR");
    EXPECT_THAT(sums(), ElementsAre("261,00 €", "0,00 €", "261,00 €"));
}

TEST_F(TicketListing, SplitsTheVatByPaymentFormAndPrintsIt)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    EXPECT_THAT(user.rows(), ElementsAre("1 | 02/03/2026 | 100,00 € | 21,00 € | 121,00 € | CONTADO",
                                         "3 | 02/03/2026 | 74,38 € | 15,62 € | 90,00 € | TARJETA",
                                         "2 | 03/03/2026 | 41,32 € | 8,68 € | 50,00 € | PENDIENTE"));
    EXPECT_THAT(sums(), ElementsAre("215,70 €", "45,30 €", "261,00 €"));
    print("Totales");
    EXPECT_THAT(readPreview(), AllOf(HasText("02/03/2026 174,38 € 36,62 € 211,00 €"),
                                     HasText("215,70 € 45,30 € 261,00 €"), Not(HasText("REDUCIDOS"))));

    user.choose("Forma de Pago", "TARJETA");
    print("Detalle");
    EXPECT_THAT(readPreview(), AllOf(HasText("Forma de Pago: TARJETA"), Not(HasText("CONTADO")),
                                     HasText("3 02/03/2026 74,38 € 15,62 € 90,00 € TARJETA")));
    user.clickRow(0);
    EXPECT_EQ(user.screen(), "frmventa");
    EXPECT_EQ(user.reads("Nº Venta :"), "3");
}

TEST_F(TicketListing, SplitsEachSaleAtItsOwnRateAndRoundsARefundAwayFromZero)
{
    // A line discount at 10 %, a refund at 21 % and an exchange at 4 %.
    sell(march.to, {bootsAt(49.90_eur, 15_pct)}, std::nullopt, 10_pct);
    sell(march.to, {bootsAt(35_eur).mirrored(1, {})}, std::nullopt, 21_pct);
    sell(march.to, {bootsAt(60_eur), bootsAt(20_eur).mirrored(1, {})}, std::nullopt, 4_pct);
    user.fill("Desde Fecha", "31032026");
    EXPECT_THAT(user.rows(),
                ElementsAre(HasText("38,56 € | 3,86 € | 42,42 €"), HasText("-28,93 € | -6,07 € | -35,00 €"),
                            HasText("38,46 € | 1,54 € | 40,00 €")));
    EXPECT_THAT(sums(), ElementsAre("48,09 €", "-0,67 €", "47,42 €"));

    // Each is listed at what a rewrite would store, with the base that its ticket would then show.
    user.fill("% Redu.", "12,5");
    EXPECT_THAT(user.rows(),
                ElementsAre(HasText("33,75 € | 3,37 € | 37,12 €"), HasText("-25,31 € | -5,32 € | -30,63 €"),
                            HasText("33,65 € | 1,35 € | 35,00 €")));
    EXPECT_THAT(sums(), ElementsAre("42,09 €", "-0,60 €", "41,49 €"));
}

TEST_F(TicketListing, ReducedAmountsSaySoOnScreenAndOnEveryPage)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    for (int day = 0; day < 60; ++day)
        store.insert("FACTURA", {{"FECHA", march.to.addDays(day)}, {"BASE", 10_eur}});
    user.fill("Hasta Fecha", "31122026");
    user.fill("% Redu.", "10");
    EXPECT_THAT(user.rows(), Contains("1 | 02/03/2026 | 90,00 € | 18,90 € | 108,90 € | CONTADO"));
    EXPECT_TRUE(user.sees(Notice));

    for (const char* choice : {"Detalle", "Totales"}) {
        user.press("Imprimir");
        EXPECT_FALSE(user.isShown("Tickets"));
        user.press(choice);
        const QString text = readPreview();
        EXPECT_GT(desktop.lastPrint().pageCount, 1);
        EXPECT_EQ(text.count(Notice), desktop.lastPrint().pageCount);
    }
    EXPECT_EQ(stored(cash).total(), 121_eur);
    user.fill("% Redu.", "0");
    EXPECT_FALSE(user.sees("IMPORTES REDUCIDOS"));
}

TEST_F(TicketListing, ReprintsEachTicketUntilOneIsCancelled)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    print("Tickets");
    EXPECT_THAT(desktop.printedNames(), ElementsAre("ticket", "ticketd", "ticket"));
    EXPECT_EQ(desktop.printed[0].printer, "TICKETS");
    EXPECT_THAT(desktop.printed[0].text(), AllOf(HasText("BEGOÑA"), HasText("150,00"), HasText("29,00")));

    store.update("CONTENEDOR", {{"IMPRESORAS", true}});
    desktop.printed.clear();
    print("Tickets");
    user.press("CANCELAR");
    EXPECT_THAT(desktop.printed, IsEmpty());
    print("Tickets");
    user.clickRow("ETIQUETAS");
    ASSERT_THAT(desktop.printed, SizeIs(3));
    EXPECT_EQ(desktop.lastPrint().printer, "ETIQUETAS");
    EXPECT_EQ(desktop.lastPrint().via, PrintVia::Dialog);

    desktop.printersFail = true;
    print("Tickets");
    user.clickRow("TICKETS");
    EXPECT_THAT(user.acknowledge().text, HasText("TICKETS"));
    EXPECT_EQ(user.screen(), "frmtickets");
}

TEST_F(TicketListing, ReprintGreetsByTheDateOfTheSale)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    user.fill("Desde Fecha", "01012026");
    print("Tickets");
    EXPECT_THAT(desktop.printed.front().text(), HasText("Felices Fiestas"));
    EXPECT_THAT(desktop.printed.back().text(), Not(HasText("Felices Fiestas")));
}

TEST_F(TicketListing, SumsNeverLeaveTheRectificationsForAnotherPage)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    deleteSale(store, cash, author);
    for (int rows = 2; rows < 42; ++rows) {
        store.insert("FACTURA", {{"FECHA", march.to}});
        if (rows < 34)
            continue;
        user.choose("Forma de Pago", "TODAS");
        print("Detalle");
        const QString text = readPreview();
        EXPECT_THAT(text.section("BASE TOTAL", 1).section(u'\f', 0, 0), HasText("Tickets eliminados: 1"));
    }
    EXPECT_EQ(desktop.lastPrint().pageCount, 2);
}

TEST_F(TicketListing, SaysWhichPrinterIsMissing)
{
    store.update("CONTENEDOR", {{"TICKETS", ""}});
    print("Tickets");
    EXPECT_EQ(user.acknowledge(), information("No ha configurado la Impresora para Tickets", 4000ms));
    store.update("CONTENEDOR", {{"LISTADOS", ""}});
    for (const char* choice : {"Tickets", "Cerrar"}) {
        print(choice);
        EXPECT_EQ(user.acknowledge(), information("No ha configurado la Impresora para Listados", 4000ms));
    }
    EXPECT_THAT(desktop.printed, IsEmpty());
}

TEST_F(TicketListing, RewriteIsOnRecordOnScreenAndOnPaper)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    user.press("Opciones");
    EXPECT_FALSE(user.isEnabled("MODIFICAR"));
    user.press("VOLVER");
    reduceBy("10");

    const Sale paid = stored(cash);
    EXPECT_THAT((std::array{paid.base, paid.pagado, paid.entregado, paid.devuelto}),
                ElementsAre(108.90_eur, 108.90_eur, 150_eur, 41.10_eur));
    const Sale discounted = stored(card);
    const Line& line = discounted.lines.front();
    EXPECT_THAT((std::array{discounted.base, discounted.des, line.prefin, line.precio, line.coste}),
                ElementsAre(90_eur, 9_eur, 90_eur, 81_eur, 10_eur));
    EXPECT_EQ(stored(pending).pendiente, 45_eur);
    EXPECT_EQ(stored(january).total(), 30_eur);
    EXPECT_EQ(stock(boots, "38"), 5);

    EXPECT_THAT(trail(), ElementsAre("MODIFICAR 1: 1000 of 12100 by 1 on 2026-03-05 17:42:10",
                                     "MODIFICAR 3: 1000 of 9000 by 1 on 2026-03-05 17:42:10",
                                     "MODIFICAR 2: 1000 of 5000 by 1 on 2026-03-05 17:42:10"));
    EXPECT_EQ(store.number("SELECT LINEAS ->> '$[0].PRECIO' FROM RECTIFICACIONES WHERE COD_PRI = 1"), 12100);

    const QString modified = "Tickets modificados: 3, importe original: 261,00 €";
    EXPECT_EQ(user.reads("% Redu."), "0,00");
    EXPECT_EQ(user.reads("TOTAL"), "234,90 €");
    EXPECT_TRUE(user.sees(modified));
    for (const char* choice : {"Detalle", "Totales"}) {
        print(choice);
        EXPECT_THAT(readPreview(), HasText(modified));
    }
    print("Tickets");
    EXPECT_THAT(desktop.lastPrint().text().simplified(),
                HasText("IMPORTES MODIFICADOS, TOTAL ORIGINAL: 50,00 €"));
}

TEST_F(TicketListing, RewrittenCardSaleReprintsAsItsLinesAddUpAndOwesNothingWhenReopened)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    const Article belt = addArticle(Kind::Complementos, Gender::Unisex, "CINTURON", 3.77_eur);
    const SaleNumber sale = sell(march.to, {bootsAt(100.05_eur), bootsAt(100.05_eur), bootsAt(199.91_eur)},
                                 Payment{PaymentWay::Tarjeta, 400.01_eur});
    user.choose("Forma de Pago", "TARJETA");
    // Each line is lowered by itself: 400,01 € less 10 % would be 360,01 €, and then 324,02 €.
    const std::tuple<QString, QString, QString> rewrites[] = {{"90,05 €", "179,92 €", "360,02 €"},
                                                              {"81,05 €", "161,93 €", "324,03 €"}};
    for (const auto& [pair, single, total] : rewrites) {
        user.fill("% Redu.", "10");
        EXPECT_THAT(user.rows(), Contains(HasText(total)));
        reduceBy("10");
        EXPECT_THAT(user.rows(), Contains(HasText(total)));
        print("Tickets");
        EXPECT_THAT(desktop.lastPrint().text().simplified(),
                    AllOf(HasText("BOTIN 38 " + pair + " 1 BOTIN 38 " + pair + " 1 BOTIN 38 " + single),
                          HasText("TOTAL " + total), HasText("Entregado " + total), HasText("Cambio 0,00 €"),
                          HasText("TOTAL ORIGINAL: 400,01 €")));

        user.clickRow(QString::number(sale.value()));
        EXPECT_EQ(user.reads("PENDIENTE :"), "0,00 €");
        user.scan(barcode(belt));
        EXPECT_EQ(user.reads("PENDIENTE :"), "3,77 €");
        user.press("VOLVER");
        user.press("NO");
        EXPECT_EQ(user.screen(), "frmtickets");
    }
    EXPECT_EQ(
        store.number("SELECT count(*) FROM RECTIFICACIONES WHERE COD_PRI = ? AND PORCENTAJE = 1000", {sale}),
        2);
}

TEST_F(TicketListing, SaleWhoseRewriteFailsStaysWholeAndTheRestGoOn)
{
    const Sale before = stored(cash);
    const std::array<QString, 3> faults[] = {
        {"FACTURA", "UPDATE", "OLD.COD_PRI = 1 AND NEW.BASE <> OLD.BASE"},
        {"RECTIFICACIONES", "INSERT", "NEW.COD_PRI = 1"}};
    for (const auto& [table, operation, when] : faults) {
        breakTable(table, operation, when);
        reduceBy("50");
        EXPECT_THAT(user.acknowledge(), IsStoreFailure());
        EXPECT_EQ(stored(cash), before);
        mendTables();
    }
    EXPECT_EQ(stored(card).total(), 22.50_eur);
    EXPECT_THAT(trail(), SizeIs(4));
    EXPECT_EQ(user.reads("TOTAL"), "156,00 €");
    EXPECT_TRUE(user.sees("Tickets modificados: 2, importe original: 140,00 €"));
}

TEST_F(TicketListing, MarksLastUntilTheNextSearch)
{
    startDeleting();
    user.press("Selección");
    EXPECT_EQ(user.acknowledge(), information("Seleccione los Tickets que desea eliminar", 4000ms));
    user.press("Marcar todos los Tickets");
    user.clickRow(1);
    EXPECT_THAT(redRows(), ElementsAre(0, 2));
    EXPECT_EQ(user.focus(), "SELECCIÓN");

    user.press("Volver");
    EXPECT_THAT(redRows(), IsEmpty());
    startDeleting();
    EXPECT_THAT(redRows(), ElementsAre(0, 2));
    user.press("Marcar todos los Tickets");
    EXPECT_THAT(redRows(), IsEmpty());
    user.clickRow(0);
    user.choose("Forma de Pago", "CONTADO");
    EXPECT_THAT(redRows(), IsEmpty());

    user.fill("Desde Fecha", "0");
    EXPECT_THAT(user.enabledButtons(), ElementsAre("CALENDARIO", "CALENDARIO", "VOLVER"));
    user.press("Volver");
    EXPECT_EQ(user.screen(), "");
}

TEST_F(TicketListing, DeletesTheMarkedSalesOnRecordAndUndoesTheirStock)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    const Article belt = addArticle(Kind::Complementos, Gender::Unisex, "CINTURON", 20_eur);
    const Line returned = Line{.article = belt.key, .precio = 20_eur, .prefin = 20_eur}.mirrored(2, {});
    sell({2026, 3, 9}, {returned}, Payment{});
    user.press("Desde Fecha");
    startDeleting();
    user.clickRow("PENDIENTE");
    user.clickRow("09/03/2026");
    user.press("Selección");
    EXPECT_EQ(user.answer(Answer::Yes),
              question("¿Está seguro que desea eliminar los Tickets seleccionados?", Icon::Exclamation));
    EXPECT_EQ(user.answer(Answer::Yes), StockQuestion);

    EXPECT_THAT(user.rows(), SizeIs(2));
    EXPECT_EQ(stock(boots, "38"), 6);
    EXPECT_EQ(stock(belt), 3);
    EXPECT_THAT(trail(),
                ElementsAre(HasText("ELIMINAR 2: 0 of 5000 by 1"), HasText("ELIMINAR 5: 0 of -4000")));
    const QString deleted = "Tickets eliminados: 2, importe original: 10,00 €";
    EXPECT_TRUE(user.sees(deleted));
    print("Detalle");
    EXPECT_THAT(readPreview(), HasText(deleted));
}

TEST_F(TicketListing, DeletesEverythingListedWithoutTouchingTheStock)
{
    startDeleting();
    user.press("Todo");
    EXPECT_EQ(user.answer(Answer::No),
              question("¿Está seguro que desea eliminar todos los Tickets?", Icon::Exclamation));
    user.press("Todo");
    user.answer(Answer::Yes);
    EXPECT_EQ(user.answer(Answer::No), StockQuestion);

    EXPECT_THAT(user.enabledButtons(), ElementsAre("CALENDARIO", "CALENDARIO", "VOLVER"));
    EXPECT_TRUE(user.sees("Tickets eliminados: 3, importe original: 261,00 €"));
    EXPECT_EQ(stock(boots, "38"), 5);
    EXPECT_TRUE(readSale(store, january));
}

TEST_F(TicketListing, SaleThatCannotBeDeletedKeepsItsLinesAndStock)
{
    const Sale before = stored(card);
    breakTable("FACTURA", "UPDATE", "OLD.COD_PRI = 3");
    startDeleting();
    user.press("Todo");
    user.answer(Answer::Yes);
    user.answer(Answer::Yes);
    EXPECT_THAT(user.acknowledge(), IsStoreFailure());

    EXPECT_EQ(stored(card), before);
    EXPECT_EQ(stock(boots, "38"), 7);
    EXPECT_THAT(user.rows(), ElementsAre(HasText("TARJETA")));
    EXPECT_THAT(trail(), SizeIs(2));
}

} // namespace tarvelo
