#include "analysis/analyses.h"
#include "data/accounts.h"
#include "small_shop.h"

namespace tarvelo {
namespace {

const QString Nothing = "0,00 € | 0,00 € | 0,00 €";

class PeriodScreens : public SmallShop {
protected:
    Message refusalOf(const QString& button)
    {
        user.press(button);
        return user.acknowledge();
    }
};

} // namespace

TEST_F(PeriodScreens, EachRefusesInItsOwnWordsUntilSomethingIsListed)
{
    const std::tuple<Analysis, QString, QString> cases[] = {
        {frmgananciasv, "NO EXISTEN GANANCIAS PARA IMPRIMIR", "GANANCIAS"},
        {frmgananciasp, "NO EXISTEN GANANCIAS PARA IMPRIMIR", "GANANCIAS"},
        {frmgastosv, "NO EXISTEN GASTOS PARA IMPRIMIR", "GASTOS"},
        {frmgastosp, "NO EXISTEN GASTOS PARA IMPRIMIR", "GASTOS"},
        {frmtranspasosv, "NO HAY TRASPASOS PARA IMPRIMIR", "TRASPASOS"},
    };
    for (const auto& [analysis, toPrint, subject] : cases) {
        open(analysis);
        EXPECT_THAT(user.rows(), IsEmpty());
        EXPECT_EQ(refusalOf("IMPRIMIR"), information(toPrint, 1500ms));
        EXPECT_EQ(refusalOf("GRAFICA"),
                  information("NO EXISTEN " + subject + " PARA LA CONSTRUCION DEL GRAFICO", 1500ms));
        if (user.isShown("PRODUCTOS")) {
            EXPECT_EQ(refusalOf("PRODUCTOS"),
                      information("NO EXISTEN " + subject + " PARA FILTRAR POR INVENTARIO", 1500ms));
        }
        user.key(Qt::Key_Escape);
        EXPECT_EQ(user.screen(), "");
    }
}

TEST_F(PeriodScreens, PeriodOnShowIsGreyedAndFollowsTheClockIntoANewYear)
{
    desktop.clock.setDate({2025, 12, 31});
    open(frmgananciasv);
    choosePayment("CONTADO");
    EXPECT_THAT(user.rows(), IsEmpty());
    user.type("m");
    EXPECT_EQ(user.reads("VENTAS :"), "80,00 €");
    EXPECT_THAT(user.enabledButtons(),
                ElementsAre("ANUAL", "Calendarios", "DIARIO", "EMPLEADO", "FORMA DE PAGO", "GRAFICA",
                            "IMPRIMIR", "TRIMESTRAL", "VOLVER"));
    desktop.clock.setDate({2026, 1, 1});
    choosePayment("TODAS");
    EXPECT_EQ(user.reads("VENTAS :"), "160,00 €");
    choosePayment("TARJETA");
    choosePayment("VOLVER");
    EXPECT_EQ(user.reads("Forma de Pago :"), "TARJETA");
}

TEST_F(PeriodScreens, RangeListsOnlyBetweenTwoWholeDates)
{
    open(frmgananciasv, "ANUAL");
    choosePayment("TARJETA");
    user.press("Calendarios");
    EXPECT_EQ(user.reads("Forma de Pago :"), "TODAS");
    EXPECT_EQ(totals(), Nothing);
    EXPECT_EQ(user.focus(), "CALENDARIO");
    EXPECT_THAT(user.enabledButtons(), ElementsAre("CALENDARIO", "CALENDARIO", "EMPLEADO", "FORMA DE PAGO",
                                                   "IMPRIMIR", "No Calendarios", "VOLVER"));
    user.fill("Desde Fecha", "20122025");
    const std::pair<QString, int> cases[] = {
        {"0203202", 0}, {"31022026", 0}, {"19122025", 0}, {"20122025", 1}, {"02032026", 4}};
    for (const auto& [typed, count] : cases) {
        user.fill("Hasta Fecha", typed);
        EXPECT_THAT(user.rows(), SizeIs(count)) << typed.toStdString();
    }
    sell({2026, 2, 1}, "CONTADO", admin, {freeLine("VARIOS", 1_eur)});
    user.press("Desde Fecha");
    EXPECT_THAT(user.rows(), SizeIs(5));

    user.press("CALENDARIO#1");
    user.pickDay({2026, 3, 1});
    EXPECT_THAT(user.rows(), SizeIs(2));
    user.press("CALENDARIO#2");
    user.press("SALIR");
    EXPECT_EQ(totals(), Nothing);
}

TEST_F(PeriodScreens, RangeOutlivesItsModeButCannotBeCharted)
{
    open(frmgastosv, "MENSUAL");
    user.press("Calendarios");
    user.fill("Desde Fecha", "01022026");
    user.fill("Hasta Fecha", "03032026");
    choosePayment("TRANSFERENCIA");
    user.press("No Calendarios");
    EXPECT_EQ(totals(), Nothing);
    EXPECT_EQ(user.reads("Forma de Pago :"), "TODAS");
    EXPECT_EQ(user.focus(), "DIARIO");
    EXPECT_TRUE(user.isEnabled("MENSUAL"));

    choosePayment("CONTADO");
    EXPECT_THAT(user.rows(), SizeIs(2));
    EXPECT_EQ(refusalOf("GRAFICA").text, "NO EXISTEN GASTOS PARA LA CONSTRUCION DEL GRAFICO");
    user.press("MENSUAL");
    EXPECT_EQ(user.reads("TOTAL :"), "56,00 €");
    user.press("Calendarios");
    EXPECT_EQ(user.reads("Desde Fecha"), "");
}

TEST_F(PeriodScreens, PrinterChecksComeAfterTheChooserOnlyOnTheDocumentScreens)
{
    const Message noPrinter = information("No ha configurado la Impresora para Listados", 4000ms);
    store.update("CONTENEDOR", {{"LISTADOS", ""}});
    const std::pair<Analysis, QString> choosers[] = {{frmgananciasv, "frmimpv"}, {frmgastosv, "frmimp"}};
    for (const auto& [analysis, chooser] : choosers) {
        open(analysis, "ANUAL");
        user.press("IMPRIMIR");
        EXPECT_EQ(user.screen(), chooser);
        EXPECT_EQ(refusalOf("Cerrar"), noPrinter);
    }
    for (const Analysis analysis : {frmgananciasp, frmgastosp, frmtranspasosv}) {
        open(analysis, "ANUAL");
        EXPECT_EQ(refusalOf("IMPRIMIR"), noPrinter);
    }

    store.update("CONTENEDOR", {{"LISTADOS", "LISTADOS"}, {"TICKETS", ""}});
    for (const Analysis analysis : {frmgananciasv, frmgananciasp}) {
        open(analysis, "ANUAL");
        user.press("IMPRIMIR");
        EXPECT_EQ(refusalOf("Resumen"), information("No ha configurado la Impresora para Tickets", 4000ms));
    }
    EXPECT_THAT(desktop.printed, IsEmpty());
}

TEST_F(PeriodScreens, AdministratorPicksAnEmployeeAndLeavingThePickerMeansEveryone)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    open(frmgananciasv, "MENSUAL");
    user.press("EMPLEADO");
    user.press("NOMBRE");
    user.type("an");
    user.clickRow("ANA");
    EXPECT_EQ(user.reads("Empleado :"), "ANA");
    EXPECT_EQ(totals(), "175,99 € | 80,00 € | 95,99 €");
    user.press("Calendarios");
    user.press("No Calendarios");
    user.press("ANUAL");
    EXPECT_THAT(print("Detalle"), AllOf(HasText("Empleado : ANA"), HasText("0,00 € 290,49 € 335,99 €")));

    user.press("EMPLEADO");
    user.press("VOLVER");
    user.press("VOLVER");
    EXPECT_EQ(user.reads("Empleado :"), "TODOS");
    EXPECT_THAT(user.rows(), SizeIs(5));
}

TEST_F(PeriodScreens, ShopAssistantSeesOwnSalesOfTodayAlsoAfterOpeningOne)
{
    context.login = logIn(store, "ANA", "CLAVE").value();
    store.update("DEPENDIENTES", {{"DELETED", true}}, "COD_DEP = ?", {ana});
    open(frmgananciasv);
    EXPECT_EQ(user.reads("Empleado :"), "ANA");
    EXPECT_EQ(totals(), "45,50 € | 20,00 € | 25,50 €");

    user.clickRow(0);
    EXPECT_EQ(user.screen(), "frmventa");
    sell(desktop.today(), "CONTADO", ana, {line(camisa, "M")});
    user.press("VOLVER");
    EXPECT_EQ(totals(), "75,50 € | 32,00 € | 43,50 €");
    EXPECT_THAT(user.enabledButtons(), ElementsAre("FORMA DE PAGO", "GRAFICA", "IMPRIMIR", "VOLVER"));
}

TEST_F(PeriodScreens, RowsOpenTheirArticleWithoutANewQuery)
{
    const std::tuple<Analysis, QString, QString> cases[] = {
        {frmgastosv, "TRANSFERENCIA", "frmtextil"},
        {frmtranspasosv, "BOTIN", "frmzapatos"},
        {frmtranspasosv, "PERCHAS", ""},
    };
    for (const auto& [analysis, row, opened] : cases) {
        open(analysis, "MENSUAL");
        const QStringList before = user.rows();
        buy(desktop.today(), "CONTADO", {freeLine("VARIOS", 1_eur)});
        send(desktop.today(), "CENTRO", {freeLine("VARIOS", 1_eur)});
        user.clickRow(row);
        if (!opened.isEmpty()) {
            EXPECT_EQ(user.screen(), opened);
            user.press("VOLVER");
        }
        EXPECT_EQ(user.rows(), before);
        EXPECT_EQ(user.focus(), "IMPRIMIR");
    }
}

TEST_F(PeriodScreens, FailedQueryIsReportedAndLeavesNoOldFigures)
{
    open(frmgananciasv, "ANUAL");
    store.execute("ALTER TABLE CONCEPTOS RENAME TO PERDIDA");
    EXPECT_THAT(refusalOf("DIARIO").text, HasText("CONCEPTOS"));
    EXPECT_THAT(user.rows(), IsEmpty());
    EXPECT_EQ(totals(), Nothing);
}

} // namespace tarvelo
