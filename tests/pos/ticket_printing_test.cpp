#include "desktop/system_desktop.h"
#include "informes/printing.h"
#include "informes/report_layout.h"
#include "pos/ticket_data.h"
#include "support/private_cups.h"
#include "till_fixture.h"

namespace tarvelo {
namespace {

class TicketPrinting : public TillTest {
protected:
    TicketPrinting()
    {
        scanBoots();
        discount(0, "10");
        pay();
        find(1);
    }

    /// Presses TICKET and then the letters.
    QStringList reprint(const QString& letters = {})
    {
        desktop.printed.clear();
        user.press("TICKET");
        user.type(letters);
        return desktop.printedNames();
    }
};

using RealPrinter = TillTest;

} // namespace

// The counter's own printer, through the system's printing: on Windows its spooler, which Wine hands to CUPS.
TEST_F(RealPrinter, CollectedSaleSendsItsTicketAndTheDrawerItsPulse)
{
    if (!PrivateCups::reachable())
        GTEST_SKIP() << "Needs a CUPS server of its own, which scripts/windows-tests starts before Wine";
    PrivateCups cups;
    SystemDesktop system;
    desktop.alsoPrintsOn = &system;
    scanBoots();
    scanBelt();
    pay();
    ASSERT_EQ(stored(1).pagado, 99.95_eur);
    ASSERT_THAT(desktop.printedNames(), ElementsAre("ticket"));
    const QSize ticket = pageSizeOf(cups.job("TICKETS", 0));
#ifdef Q_OS_WIN
    // Wine's PostScript driver puts a page of a size of the program's own on the printer's default paper:
    // only a Windows driver for a roll shows the ticket's true size.
    EXPECT_EQ(ticket, QSize(210, 297));
#else
    EXPECT_EQ(ticket, desktop.lastPrint().pageSize.toSize());
    EXPECT_EQ(ticket.width(), 80);
#endif

    user.press("CAJON");
    QFile pulse(cups.job("TICKETS", 1));
    ASSERT_TRUE(pulse.open(QIODevice::ReadOnly));
    EXPECT_EQ(pulse.readAll().toHex(), "1b700019fa");
}

TEST_F(TicketPrinting, SettingsAndAnswersChooseTheLayouts)
{
    const std::tuple<int, int, int, QString, QStringList> cases[] = {
        {1, 0, 1, "", {"ticketdl"}},
        {2, 1, 2, "", {"regalosin"}},
        {2, 2, 1, "", {"regaloconl"}},
        {2, 3, 1, "s", {"regalosinl"}},
        {2, 3, 2, "v", {}},
        {4, 1, 2, "", {}},
        {3, 0, 2, "r+t", {"ticketd"}},
        {3, 3, 2, "+v+c", {"ticketd", "regalocon"}},
        {3, 1, 2, "r", {"regalosin"}},
        {3, 1, 2, "s", {"cajon"}}};
    for (const auto& [ticket, regalo, logo, letters, prints] : cases) {
        store.update("TPV", {{"TICKET", ticket}, {"REGALO", regalo}, {"LOGO", logo}});
        EXPECT_EQ(reprint(letters), prints);
        EXPECT_EQ(user.screen(), "frmventa");
    }
}

TEST_F(TicketPrinting, GiftTicketsShowNoPricesAndARewrittenTicketSaysSo)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    store.update("TPV", {{"TICKET", 3}, {"REGALO", 3}});
    reprint("+c");
    EXPECT_THAT(
        desktop.printed.front().text(),
        AllOf(HasText("79,95 € con 10 % Dto"), HasText("Descuento 7,99 €"), Not(HasText("MODIFICADOS"))));
    EXPECT_THAT(desktop.lastPrint().text(), AllOf(HasText("BOTIN"), HasText("CAMBIOS"), Not(HasText("€"))));
    reprint("rs");
    EXPECT_THAT(desktop.lastPrint().text(), AllOf(HasText("Nº 1"), Not(HasText("BOTIN")), Not(HasText("€"))));

    recordRewrite(store, SaleNumber(1), {context.login.employee, desktop.now()}, 10_pct);
    find(1);
    reprint("t");
    EXPECT_THAT(desktop.lastPrint().text().simplified(),
                HasText("IMPORTES MODIFICADOS, TOTAL ORIGINAL: 71,96 €"));
}

TEST_F(TicketPrinting, GreetingsKeepToTheirDays)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    const std::tuple<int, int, QString> cases[] = {{12, 14, ""}, {12, 15, "FE"}, {1, 6, "FE"},
                                                   {1, 7, ""},   {2, 14, "FES"}, {2, 15, ""}};
    for (const auto& [month, day, set] : cases) {
        const ReportValues values = ticketData(store, {}, {2026, month, day}).values;
        for (const QString name : {"FE", "FES"})
            EXPECT_EQ(!values[name].isEmpty(), name == set) << day << '/' << month;
    }
    desktop.clock.setDate({2026, 12, 24});
    reprint();
    EXPECT_THAT(desktop.lastPrint().text(), HasText("Felices Fiestas"));
}

TEST_F(TicketPrinting, EveryRollEndsWhereItsTextEnds)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    const Sale sale = stored(1);
    const ReportData ticket = ticketData(store, sale, desktop.today());
    ReportData summary;
    summary.values = {{"FECH1", "01/03/2026"}, {"FECH2", "31/03/2026"}, {"TC", "132,00 €"},
                      {"TT", "180,49 €"},      {"IV", "357,99 €"},      {"IC", "172,00 €"},
                      {"GANANCIA", "185,99 €"}};
    const std::pair<QString, ReportData> cases[] = {
        {"ticket", ticket},    {"ticketdl", ticketData(store, sale, {2026, 12, 24})},
        {"regalosin", ticket}, {"regalosinl", ticket},
        {"regalocon", ticket}, {"vale", voucherData(store, 25_eur, desktop.today())},
        {"cajon", {}},         {"lrestot", summary}};
    for (const auto& [layout, data] : cases) {
        ASSERT_TRUE(printReport(context, nullptr, layout, data, "TICKETS", PrintVia::Printer));
        const auto [length, textBottom] = desktop.lastPrint().lengthAndTextBottom();
        const QMarginsF margins = ReportLayout::load(installation.layoutsFolder(), layout).margins;
        EXPECT_NEAR(length, textBottom + margins.bottom(), 0.5) << layout.toStdString();
    }
}

TEST_F(TicketPrinting, DrawerAndVoucherNeedANamedPrinterEvenWithPrinterChoice)
{
    store.update("CONTENEDOR", {{"IMPRESORAS", true}});
    user.press("CAJON");
    EXPECT_EQ(desktop.lastPrint().raw.toHex(), "1b700019fa");
    desktop.canSendRaw = false;
    user.press("CAJON");
    EXPECT_EQ(std::tie(desktop.lastPrint().pageCount, desktop.lastPrint().via),
              std::tuple(1, PrintVia::Printer));

    store.update("CONTENEDOR", {{"TICKETS", ""}});
    reprint();
    user.press("CAJON");
    EXPECT_THAT(desktop.printedNames(), ElementsAre("ticketd"));
    EXPECT_EQ(desktop.lastPrint().via, PrintVia::Dialog);
    user.type("ea");
    EXPECT_EQ(user.acknowledge(), information("No ha configurado la Impresora para Tickets", 4000ms));
}

} // namespace tarvelo
