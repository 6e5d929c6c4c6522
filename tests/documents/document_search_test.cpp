#include "pos/frmbusventa.h"
#include "purchases/frmbuscompra.h"
#include "support/fixtures.h"
#include "transfers/frmbustran.h"

namespace tarvelo {
namespace {

const QString Prompt = "INTRODUZCA EL DATO A BUSCAR :";

class DocumentSearches : public ScreenTest {
protected:
    void open(auto search)
    {
        user.open([this, search] {
            const auto number = search(context, nullptr);
            chosen = number ? number->value() : 0;
        });
    }

    /// The first cell of each row.
    QStringList found() const
    {
        QStringList cells;
        for (const QString& row : user.rows())
            cells << row.section(" | ", 0, 0);
        return cells;
    }

    const QDate today = desktop.today();
    const EmployeeCode begona = addEmployee("BEGOÑA");
    std::optional<int> chosen;
};

class SaleSearch : public DocumentSearches {
protected:
    SaleSearch()
    {
        add(1, today.addDays(-1), context.login.employee);
        add(12, today, begona);
        add(13, {1999, 12, 31}, begona);
        add(14, today, begona);
        add(15, {1998, 1, 1}, begona);
        store.execute("UPDATE FACTURA SET DELETED = 1 WHERE COD_PRI >= 14");
        open(searchSale);
    }

    void add(int number, QDate date, EmployeeCode employee)
    {
        store.insert("FACTURA", {{"COD_PRI", number},
                                 {"FECHA", date},
                                 {"COD_EMP", employee},
                                 {"BASE", 100_eur},
                                 {"DES", 10_eur},
                                 {"ESTADO", "COBRADO"}});
    }
};

class PurchaseSearch : public DocumentSearches {
protected:
    PurchaseSearch()
    {
        add(1, "CALZADOS SOL", "F-2", {2026, 1, 10}, {2026, 2, 1});
        add(2, "PIELES 100%", "1-A", {2026, 2, 1}, {2026, 2, 20});
        add(3, "CALCETERA", "F-3", {1999, 5, 5}, {});
        open(searchPurchase);
    }

    void add(int number, const QString& supplier, const QString& invoice, QDate ordered, QDate invoiced)
    {
        store.insert("COMPRA", {{"COD_COM", number},
                                {"COD_PRO", addSupplier(supplier)},
                                {"NUM_FACT", invoice},
                                {"FECH_COM", ordered},
                                {"FECH_FACT", invoiced}});
    }
};

} // namespace

TEST_F(SaleSearch, OpensOnTodayAndHandsBackTheChosenSale)
{
    EXPECT_THAT(user.rows(), ElementsAre("12 | 05/03/2026 | BEGOÑA | COBRADO | 90,00 €"));
    EXPECT_FALSE(user.isShown(Prompt));
    user.type("n1");
    EXPECT_THAT(found(), ElementsAre("1"));
    EXPECT_FALSE(user.isEnabled("Nº VENTA"));
    user.type("2");
    user.clickRow("12");
    EXPECT_EQ(chosen, 12);
}

TEST_F(SaleSearch, FindsByNameOrDateWithinTheYear)
{
    user.press("EMPLEADO");
    EXPECT_THAT(found(), ElementsAre("1", "12"));
    user.type("begoñ");
    EXPECT_THAT(found(), ElementsAre("12"));

    user.press("FECHA");
    user.pickDay(today.addDays(-1));
    EXPECT_THAT(found(), ElementsAre("1"));
    EXPECT_EQ(user.focus(), Prompt);
    for (const char* text : {"AYER", "31/12/1999"}) {
        user.fill(Prompt, text);
        EXPECT_THAT(found(), IsEmpty());
    }
    user.press("VOLVER");
    EXPECT_EQ(chosen, 0);
}

TEST_F(SaleSearch, EnterTakesASingleFindAndOtherwiseGoesIntoTheList)
{
    user.type("e");
    EXPECT_THAT(found(), ElementsAre("1", "12"));
    user.key(Qt::Key_Return);
    EXPECT_EQ(chosen, std::nullopt);
    EXPECT_EQ(user.focus(), "BUSQUEDA DE VENTAS");
    user.key(Qt::Key_Down);
    user.key(Qt::Key_Return);
    EXPECT_EQ(chosen, 12);

    open(searchSale);
    user.type("n1");
    user.key(Qt::Key_Return);
    EXPECT_EQ(chosen, 1);
}

TEST_F(SaleSearch, OffersEveryYearWithASaleAndStartsAfreshInIt)
{
    store.execute("DELETE FROM PERIODO WHERE ANO <> '2027'");
    store.execute("UPDATE DEPENDIENTES SET DELETED = 1 WHERE COD_DEP = ?", {begona});
    user.closeAll();
    desktop.clock = desktop.clock.addYears(3);
    open(searchSale);
    EXPECT_THAT(user.entries("EJERCICIO:"), ElementsAre("1999", "2026", "2027", "2029"));

    user.press("Nº VENTA");
    user.choose("EJERCICIO:", "1999");
    EXPECT_FALSE(user.isShown(Prompt));
    EXPECT_FALSE(user.isEnabled("Nº VENTA"));
    user.press("EMPLEADO");
    EXPECT_THAT(user.rows(), ElementsAre("13 | 31/12/1999 |  | COBRADO | 90,00 €"));
}

TEST_F(PurchaseSearch, ModeDecidesWhichNumberAndDateAreSearchedAndShown)
{
    EXPECT_THAT(found(), IsEmpty());
    user.press("Nº COMPRA");
    user.type("1");
    EXPECT_THAT(user.rows(), ElementsAre("1 | 10/01/2026 | CALZADOS SOL | B00000000 | 900000000"));

    user.choose("BUSCAR :", "FACTURA");
    EXPECT_THAT(found(), IsEmpty());
    EXPECT_FALSE(user.isShown("Nº COMPRA"));
    EXPECT_FALSE(user.isEnabled("Nº FACTURA"));
    user.type("1");
    EXPECT_THAT(user.rows(), ElementsAre("1-A | 20/02/2026 | PIELES 100% | B00000000 | 900000000"));

    user.press("FECHA");
    user.pickDay({2026, 2, 1});
    EXPECT_THAT(found(), ElementsAre("F-2"));
    user.choose("BUSCAR :", "COMPRA");
    EXPECT_EQ(user.focus(), "Nº COMPRA");
    user.fill(Prompt, "1/2/2026");
    user.clickRow(0);
    EXPECT_EQ(chosen, 2);
}

TEST_F(PurchaseSearch, SupplierIsAPlainPrefixWithinTheYearOfTheOrder)
{
    user.press("PROVEEDOR");
    user.type("%");
    EXPECT_THAT(found(), IsEmpty());
    user.fill(Prompt, "cal");
    EXPECT_THAT(found(), ElementsAre("1"));

    user.choose("EJERCICIO:", "1999");
    user.choose("BUSCAR :", "FACTURA");
    user.press("FECHA");
    user.press("SALIR");
    EXPECT_THAT(found(), IsEmpty());
    user.press("PROVEEDOR");
    EXPECT_THAT(found(), ElementsAre("F-3"));
}

TEST_F(DocumentSearches, TransfersWaitForTypingAndGoByNumber)
{
    const int shop = store.insert("TIENDAS", {{"NOMBRE", "ALMACEN"}});
    store.insert("TRANSPASOS", {{"COD_PRI", 1}, {"FECHA", today}, {"COD_TIEN", shop}, {"COD_EMP", begona}});
    store.insert("TRANSPASOS", {{"COD_PRI", 2}, {"FECHA", today.addDays(-9)}, {"COD_TIEN", shop}});
    store.insert("TRANSPASOS", {{"COD_PRI", 3}, {"FECHA", QDate(1999, 1, 1)}, {"COD_TIEN", shop}});
    open(searchTransfer);
    EXPECT_THAT(user.entries("EJERCICIO:"), Contains("1999"));

    user.press("TIENDA");
    EXPECT_THAT(found(), IsEmpty());
    user.type("al");
    EXPECT_THAT(found(), ElementsAre("1", "2"));
    user.press("EMPLEADO");
    user.type("b");
    EXPECT_THAT(user.rows(), ElementsAre("1 | 05/03/2026 | BEGOÑA | ALMACEN"));
    user.press("FECHA");
    user.pickDay(today.addDays(-9));
    user.clickRow(0);
    EXPECT_EQ(chosen, 2);
}

} // namespace tarvelo
