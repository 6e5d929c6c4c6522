#include "analysis/analyses.h"
#include "analysis/bar_chart.h"
#include "pos/frmtickets.h"
#include "pos/sale_store.h"
#include "purchases/purchase_store.h"
#include "small_shop.h"

namespace tarvelo {
namespace {

class Figures : public SmallShop {
protected:
    /// Presses GRAFICA and returns the chart's screen, its legend and one line per category.
    QStringList chart(const QString& narrowedBy = "Forma de Pago : TODAS")
    {
        user.press("GRAFICA");
        EXPECT_TRUE(user.sees(narrowedBy)) << narrowedBy.toStdString();
        const Datasheet sheet = dynamic_cast<BarChart&>(*user.control("GRAFICA")).sheet();
        shadedInOrder = sheet.ordered;
        QStringList lines{user.screen(), sheet.series.join(u' ')};
        for (qsizetype category = 0; category < sheet.categories.size(); ++category) {
            lines << sheet.categories[category];
            for (const Money value : sheet.values[size_t(category)])
                lines.last() += ' ' + value.toPlainString().remove(",00");
        }
        user.press("VOLVER");
        return lines;
    }

    /// Whether the last chart's series were shaded light to dark.
    bool shadedInOrder = false;

    QString resumen()
    {
        user.press("IMPRIMIR");
        user.press("Resumen");
        return desktop.lastPrint().text();
    }
};

} // namespace

TEST_F(Figures, BothProfitScreensAgreeWithTheTicketListing)
{
    struct Case {
        QString period, from, payment, sales, rest;
    };
    const Case cases[] = {
        {"DIARIO", "05/03/2026", "TODAS", "95,50 €", "48,00 € | 47,50 €"},
        {"MENSUAL", "01/03/2026", "TODAS", "357,99 €", "172,00 € | 185,99 €"},
        {"TRIMESTRAL", "01/01/2026", "TARJETA", "340,49 €", "168,00 € | 172,49 €"},
        {"ANUAL", "01/01/2026", "CONTADO", "132,00 €", "64,00 € | 68,00 €"},
    };
    for (const Case& each : cases) {
        for (const Analysis analysis : {frmgananciasv, frmgananciasp}) {
            open(analysis, each.period);
            choosePayment(each.payment);
            EXPECT_EQ(totals(), each.sales + " | " + each.rest) << user.screen().toStdString();
        }
        open(showTicketListing);
        user.fill("Desde Fecha", each.from);
        user.fill("Hasta Fecha", "05032026");
        user.choose("Forma de Pago", each.payment);
        EXPECT_EQ(user.reads("TOTAL"), each.sales);
    }
}

TEST_F(Figures, BothExpenseScreensAgree)
{
    const std::array<QString, 3> cases[] = {
        {"DIARIO", "TODAS", "0,00 € | 0,00 € | 0,00 €"},
        {"MENSUAL", "TODAS", "112,82 € | 23,69 € | 136,51 €"},
        {"TRIMESTRAL", "TRANSFERENCIA", "66,54 € | 13,97 € | 80,51 €"},
        {"ANUAL", "TODAS", "443,42 € | 93,12 € | 536,54 €"},
    };
    for (const auto& [period, payment, expected] : cases) {
        for (const Analysis analysis : {frmgastosv, frmgastosp}) {
            open(analysis, period);
            choosePayment(payment);
            EXPECT_EQ(totals(), expected) << user.screen().toStdString();
        }
    }
}

TEST_F(Figures, SalesAreListedAndPrinted)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    open(frmgananciasv, "MENSUAL");
    EXPECT_THAT(user.rows(), ElementsAre("3 | 02/03/2026 | 109,09 € | 22,91 € | 132,00 € | CONTADO",
                                         "4 | 02/03/2026 | 107,84 € | 22,65 € | 130,49 € | TARJETA",
                                         "5 | 05/03/2026 | 41,32 € | 8,68 € | 50,00 € | TARJETA",
                                         "6 | 05/03/2026 | 37,60 € | 7,90 € | 45,50 € | PENDIENTE"));
    const auto foot =
        AllOf(HasText("Periodo : 01/03/2026 - 31/03/2026 · Forma de Pago : TODAS · Empleado : TODOS"),
              HasText("295,85 € 62,14 € 357,99 €"), HasText("132,00 € 180,49 € 357,99 € 172,00 € 185,99 €"));
    EXPECT_THAT(print("Detalle"), AllOf(foot, HasText("4 02/03/2026 107,84 € 22,65 € 130,49 € TARJETA")));
    EXPECT_THAT(print("Totales"), AllOf(foot, HasText("02/03/2026 216,93 € 45,56 € 262,49 €")));

    store.update("CONTENEDOR", {{"IMPRESORAS", true}});
    EXPECT_THAT(resumen(), AllOf(HasText("01/03/2026"), HasText("31/03/2026"), HasText("CONTADO 132,00 €"),
                                 HasText("TARJETA 180,49 €"), HasText("GANANCIA 185,99 €")));
    EXPECT_EQ(desktop.lastPrint().printer, "TICKETS");
    EXPECT_EQ(desktop.lastPrint().via, PrintVia::Printer);
    EXPECT_THAT(desktop.printedNames(), ElementsAre("lgananciasv", "lgananciasvt", "lrestot"));
}

TEST_F(Figures, SoldProductsAreListedAndPrinted)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    open(frmgananciasp, "MENSUAL");
    EXPECT_THAT(user.rows(), ElementsAre("3 | BOTIN | NEGRO | CALZADO", "2 | BOLSO | TODOS | COMPLEMENTOS",
                                         "1 | CAMISA | TODOS | TEXTIL", "1 | ARREGLO | GENERAL | NUEVO"));
    const auto foot = HasText("7 132,00 € 180,49 € 357,99 € 172,00 € 185,99 €");
    EXPECT_THAT(print("Detalle"), AllOf(foot, HasText("2 BOTIN 38 NEGRO CALZADO 152,00 € 80,00 € 72,00 €")));
    EXPECT_THAT(print("Totales"), AllOf(foot, HasText("3 BOTIN NEGRO CALZADO 232,00 € 120,00 € 112,00 €")));
    EXPECT_THAT(resumen(), HasText("VENTAS 357,99 €"));
    EXPECT_THAT(desktop.printedNames(), ElementsAre("lgananciasp", "lgananciaspt", "lrestot"));
}

TEST_F(Figures, PurchasesAreListedAndPrinted)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    open(frmgastosv, "MENSUAL");
    EXPECT_THAT(user.rows(),
                ElementsAre("2 | 03/03/2026 | PIELES DEL NORTE | 66,54 € | 13,97 € | 80,51 € | TRANSFERENCIA",
                            "3 | 03/03/2026 | PIELES DEL NORTE | 46,28 € | 9,72 € | 56,00 € | CONTADO"));
    EXPECT_THAT(print("Totales"), AllOf(HasText("03/03/2026 112,82 € 23,69 € 136,51 €"),
                                        HasText("56,00 € 0,00 € 112,82 € 23,69 € 136,51 €")));
    choosePayment("TRANSFERENCIA");
    EXPECT_THAT(print("Detalle"), AllOf(HasText("2 03/03/2026 PIELES DEL NORTE TRANSFERENCIA 66,54 €"),
                                        HasText("0,00 € 0,00 € 66,54 € 13,97 € 80,51 €")));
    EXPECT_THAT(desktop.printedNames(), ElementsAre("lperdidasvt", "lperdidasv"));
}

TEST_F(Figures, BoughtProductsAreListedAndPrinted)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    open(frmgastosp, "MENSUAL");
    EXPECT_THAT(user.rows(), ElementsAre("4 | CAMISA | TODOS | TEXTIL", "4 | BOLSO | TODOS | COMPLEMENTOS",
                                         "1 | PORTES | GENERAL | NUEVO"));
    const auto foot = HasText("9 46,28 € 0,00 € 112,82 € 23,69 € 136,51 €");
    // The bought accessory's line reads "-----"; its size label is cut to the four of its field.
    EXPECT_THAT(print("Detalle"), AllOf(foot, HasText("CAMISA M TODOS TEXTIL 36,70 € 7,70 € 44,40 €"),
                                        HasText("BOLSO ---- TODOS COMPLEMENTOS 66,12 € 13,89 € 80,01 €")));
    EXPECT_THAT(print("Totales"), AllOf(foot, HasText("BOLSO TODOS COMPLEMENTOS 66,12 € 13,89 € 80,01 €")));
    user.press("PRODUCTOS");
    user.press("COMPLEMENT.");
    EXPECT_THAT(user.rows(), ElementsAre("4 | BOLSO | ---- | TODOS | COMPLEMENTOS"));
    user.press("PRODUCTOS");
    user.press("VOLVER");
    // Neither cash nor card: both sums are 0, whatever the former print showed.
    choosePayment("TRANSFERENCIA");
    EXPECT_THAT(print("Detalle"), HasText("7 0,00 € 0,00 € 66,54 € 13,97 € 80,51 €"));
    choosePayment("TODAS");

    user.clickRow("CAMISA");
    user.press("Tallas");
    EXPECT_THAT(print(), HasText("4 -19,84 € 0,00 € 36,70 € 7,70 € 44,40 €"));
    EXPECT_THAT(desktop.printedNames(), ElementsAre("lperdidasp", "lperdidaspt", "lperdidasp", "lperdidasp"));
}

TEST_F(Figures, TransfersAreListedAndPrintedAtCost)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    open(frmtranspasosv, "DIARIO");
    EXPECT_THAT(user.rows(), ElementsAre("05/03/2026 | CAMISA | TEXTIL | M | 2 | C%",
                                         "05/03/2026 | PERCHAS | NUEVO | ---- | 1 | C%",
                                         "05/03/2026 | BOTIN | CALZADO | 38 | 1 | CENTRO"));
    EXPECT_EQ(totals(), "-13,00 €");
    EXPECT_THAT(user.entries("Tienda :"), testing::UnorderedElementsAre("TODAS", "C%", "CENTRO"));
    user.press("ANUAL");
    user.choose("Tienda :", "C%");
    EXPECT_EQ(totals(), "27,00 €");
    user.choose("Tienda :", "CENTRO");
    EXPECT_THAT(print(),
                AllOf(HasText("Tienda : CENTRO"), HasText("BOTIN CALZADO 38 3 CENTRO 240,00 € 120,00 €"),
                      HasText("160,00 € 80,00 €")));
}

TEST_F(Figures, ChartsFollowThePeriodAndTheFilters)
{
    const QString months =
        "ENERO FEBRERO MARZO ABRIL MAYO JUNIO JULIO AGOSTO SEPTIEMBRE OCTUBRE NOVIEMBRE DICIEMBRE";
    for (const Analysis analysis : {frmgananciasv, frmgananciasp}) {
        open(analysis, "DIARIO");
        EXPECT_THAT(chart(), ElementsAre("frmgraficos", "VENTAS COSTES", "DIARIO 95,50 48"));
        user.press("ANUAL");
        choosePayment("TARJETA");
        EXPECT_THAT(chart("Forma de Pago : TARJETA"),
                    ElementsAre("frmgraficos", months, "VENTAS 160 0 180,49 0 0 0 0 0 0 0 0 0",
                                "COSTES 80 0 88 0 0 0 0 0 0 0 0 0"));
        EXPECT_TRUE(shadedInOrder);
        EXPECT_EQ(totals(), "340,49 € | 168,00 € | 172,49 €");
    }
    for (const Analysis analysis : {frmgastosv, frmgastosp}) {
        open(analysis, "TRIMESTRAL");
        EXPECT_THAT(chart(),
                    ElementsAre("frmgraficosp", "GASTOS", "ENERO 0", "FEBRERO 400,03", "MARZO 136,51"));
        EXPECT_FALSE(shadedInOrder);
    }
    open(frmtranspasosv, "MENSUAL");
    EXPECT_THAT(chart("Tienda : TODAS"), ElementsAre("frmgraficost", "GASTOS", "MENSUAL -13"));

    context.login = {.employee = ana, .name = "ANA", .typeName = "ENCARGADA"};
    open(frmgananciasv, "TRIMESTRAL");
    EXPECT_THAT(chart("Empleado : ANA"), ElementsAre("frmgraficos", "VENTAS COSTES", "ENERO 160 80",
                                                     "FEBRERO 0 0", "MARZO 175,99 80"));
}

TEST_F(Figures, DeletedDocumentsDoNotCountAndAlteredSalesAreDeclared)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    deletePurchase(store, PurchaseNumber(2));
    for (const Analysis analysis : {frmgastosv, frmgastosp}) {
        open(analysis, "MENSUAL");
        EXPECT_EQ(totals(), "46,28 € | 9,72 € | 56,00 €");
    }

    recordRewrite(store, SaleNumber(3), {admin, desktop.now()}, 10_pct);
    deleteSale(store, SaleNumber(4), {admin, desktop.now()});
    const QString modified = "Tickets modificados: 1, importe original: 132,00 €";
    const QString deleted = "Tickets eliminados: 1, importe original: 130,49 €";
    for (const Analysis analysis : {frmgananciasv, frmgananciasp}) {
        open(analysis, "MENSUAL");
        EXPECT_EQ(user.reads("VENTAS :"), "227,50 €");
        EXPECT_TRUE(user.sees(modified) && user.sees(deleted));
        for (const QString& text : {print("Detalle"), print("Totales"), resumen()})
            EXPECT_THAT(text.simplified(), AllOf(HasText(modified), HasText(deleted)));
        choosePayment("CONTADO");
        EXPECT_TRUE(user.sees(modified));
        EXPECT_FALSE(user.sees("eliminados"));
    }
}

TEST_F(Figures, LargeTotalsAreNeverCut)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    sell(desktop.today(), "CONTADO", admin, {freeLine("LOTE", 9999_eur, 20000)});
    open(frmgananciasp, "DIARIO");
    EXPECT_EQ(user.reads("VENTAS :"), "199.980.095,50 €");
    EXPECT_THAT(print("Totales"), AllOf(HasText("20000 LOTE"), HasText("199.980.095,50 €")));
}

} // namespace tarvelo
