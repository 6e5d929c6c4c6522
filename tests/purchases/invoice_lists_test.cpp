#include "purchases/invoice_lists.h"
#include "purchases/purchase_store.h"
#include "support/fixtures.h"

namespace tarvelo {
namespace {

class InvoiceLists : public ScreenTest {
protected:
    InvoiceLists()
    {
        setUpPrinting();
        store.update("PROVEEDOR", {{"NIF", "A11111111"}}, "COD_PROV = ?", {sol});
        buy(sol, "F-1", {2026, 2, 20}, {2026, 3, 4}, 100_eur, 21_eur);
        buy(luna, "0", {2026, 3, 2}, {}, 50_eur, 60.50_eur);
        buy(sol, "F-3", {2026, 3, 1}, {2026, 4, 1}, 10_eur, {});
        deletePurchase(store, buy(sol, "F-4", {2026, 3, 1}, {2026, 3, 1}, 10_eur, {}));
    }

    PurchaseNumber buy(SupplierCode supplier, const QString& invoice, QDate ordered, QDate invoiced,
                       Money base, Money paid)
    {
        Purchase purchase = newPurchase(store, context.login.employee, ordered);
        purchase.supplier = supplier;
        purchase.numFact = invoice;
        purchase.fechFact = invoiced;
        purchase.iva = 21_pct;
        purchase.lines = {{.precio = base}};
        purchase.payments = {{.precio = paid}};
        return savePurchase(store, purchase).purchase.number;
    }

    void openInMarch(void (*show)(Context&, QWidget*), const QString& lastDate)
    {
        user.open([this, show] { show(context, nullptr); });
        user.type("01032026");
        user.fill(lastDate, "31032026");
    }

    const SupplierCode sol = addSupplier("CALZADOS SOL");
    const SupplierCode luna = addSupplier("PIELES LUNA");
};

} // namespace

TEST_F(InvoiceLists, PayablesGoByInvoiceDateOrElseByOrderDate)
{
    openInMarch(showPayables, "Hasta Fecha :");
    EXPECT_THAT(user.rows(),
                ElementsAre("0 | 02/03/2026 | PIELES LUNA | B00000000 | 60,50 € | 0,00 € | PAGADO",
                            "F-1 | 04/03/2026 | CALZADOS SOL | A11111111 | 121,00 € | 100,00 € | PENDIENTE"));
    EXPECT_EQ(user.reads("TOTAL :"), "181,50 €");
    EXPECT_EQ(user.reads("PAGADO :"), "81,50 €");

    store.update("PROVEEDOR", {{"DELETED", true}});
    user.press("ESTADO");
    user.type("a");
    EXPECT_EQ(user.reads("Estado :"), "PAGADO");
    EXPECT_THAT(user.rows(), ElementsAre(HasText("60,50 €")));
}

TEST_F(InvoiceLists, PayablesPrintAndOpenTheirPurchases)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    openInMarch(showPayables, "Hasta Fecha :");
    user.press("IMPRIMIR");
    EXPECT_THAT(readPreview(),
                AllOf(HasText("Desde el 01/03/2026 hasta el 31/03/2026"), HasText("Estado: TODOS"),
                      HasText("F-1 04/03/2026 CALZADOS SOL A11111111 121,00 € 100,00 € PENDIENTE"),
                      HasText("181,50 € 100,00 € 81,50 €")));
    user.clickRow("F-1");
    EXPECT_EQ(user.screen(), "frmcompra");
    deletePurchase(store, PurchaseNumber(1));
    user.press("VOLVER");
    EXPECT_EQ(user.reads("PENDIENTE :"), "0,00 €");
}

TEST_F(InvoiceLists, SupplierInvoicesGoByDatesSupplierOrBoth)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    openInMarch(showSupplierInvoices, "Hasta Fecha");
    EXPECT_EQ(user.reads("BASE TOTAL :"), "150,00 €");
    EXPECT_EQ(user.reads("I.V.A. TOTAL :"), "31,50 €");
    EXPECT_EQ(user.reads("TOTAL :"), "181,50 €");

    user.press("Asistente de Proveedores");
    user.press("NOMBRE");
    user.type("CAL");
    user.clickRow("CALZADOS SOL");
    EXPECT_EQ(user.reads("N.I.F"), "A11111111");
    EXPECT_THAT(user.rows(),
                ElementsAre("F-1 | 04/03/2026 | CALZADOS SOL | A11111111 | 100,00 € | 21,00 € | 121,00 €"));

    user.press("CALENDARIO#1");
    user.press("SALIR");
    user.press("Imprimir");
    EXPECT_THAT(readPreview(),
                AllOf(HasText("Todas las fechas"), HasText("Proveedor: CALZADOS SOL (A11111111)"),
                      HasText("F-3"), HasText("110,00 € 23,10 € 133,10 €")));

    user.press("Asistente de Proveedores");
    user.press("VOLVER");
    EXPECT_EQ(user.reads("N.I.F"), "TODOS");
    EXPECT_THAT(user.rows(), IsEmpty());
    EXPECT_FALSE(user.isEnabled("Imprimir"));
}

TEST_F(InvoiceLists, BothListingsRunOverPagesUnderTheirHeadingsAndLoseNoRow)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    // A name that takes two lines in the listings.
    const SupplierCode hormas = addSupplier("HORMAS DEL SUR DE ESPAÑA SOCIEDAD LIMITADA");
    for (int day = 0; day < 60; ++day) {
        const QDate date(2026, 3, 1 + day % 31);
        buy(hormas, QString("F-%1").arg(1000 + day), date, date, 10_eur, {});
    }
    const auto expectWholePages = [this](const QString& heading, const QString& sums) {
        const QStringList pages = readPreview().split('\f', Qt::SkipEmptyParts);
        ASSERT_GE(pages.size(), 2);
        for (const QString& page : pages)
            EXPECT_THAT(page, AllOf(HasText(heading), HasText("Desde el 01/03/2026 hasta el 31/03/2026")));
        for (int day = 0; day < 60; ++day)
            EXPECT_EQ(pages.join("").count(QString("F-%1").arg(1000 + day)), 1) << day;
        EXPECT_THAT(pages.front(), Not(HasText(sums)));
        EXPECT_THAT(pages.back(), HasText(sums));
    };
    openInMarch(showPayables, "Hasta Fecha :");
    user.press("IMPRIMIR");
    expectWholePages("Nº Factura", "907,50 € 826,00 € 81,50 €");
    user.closeAll();
    openInMarch(showSupplierInvoices, "Hasta Fecha");
    user.press("Imprimir");
    expectWholePages("Factura", "750,00 € 157,50 € 907,50 €");
}

TEST_F(InvoiceLists, InvoicesKeptUnderAnIncompleteRangeAreStillBroughtUpToDate)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    openInMarch(showSupplierInvoices, "Hasta Fecha");
    user.fill("Hasta Fecha", "3");
    EXPECT_THAT(user.rows(), SizeIs(2));

    user.clickRow("F-1");
    deletePurchase(store, PurchaseNumber(1));
    user.press("VOLVER");
    EXPECT_EQ(user.focus(), "IMPRIMIR");
    user.press("Imprimir");
    EXPECT_THAT(readPreview(), AllOf(HasText("hasta el 31/03/2026"), HasText("50,00 € 10,50 € 60,50 €"),
                                     Not(HasText("F-1"))));

    user.press("CALENDARIO#1");
    user.press("SALIR");
    EXPECT_THAT(user.rows(), IsEmpty());
}

} // namespace tarvelo
