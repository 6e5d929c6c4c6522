#include "purchases/purchase_store.h"
#include "support/fixtures.h"

namespace tarvelo {
namespace {

class PurchaseRules : public StoreTest {
protected:
    PurchaseRules()
    {
        store.update("EMPRESA", {{"IVA", "21"}});
        purchase = newPurchase(store, EmployeeCode(1), today);
        purchase.supplier = addSupplier("HORMAS");
    }

    PurchaseLine& order(int units, int slot = 4)
    {
        PurchaseLine& line = purchase.lines.at(purchase.addUnit(pickOf(store, boots, slot), today));
        line.unid = units;
        return line;
    }
    bool save()
    {
        const SavedPurchase saved = savePurchase(store, purchase);
        purchase = saved.purchase;
        return saved.movedStock;
    }

    const QDate today = desktop.today();
    const Article boots = addArticle(Kind::Calzado, Gender::Senora, "BOTA", 99_eur, 10, 60.50_eur);
    Purchase purchase;
};

TEST_F(PurchaseRules, ALineCostsTheBandOfItsSlotNetOfTheExactRate)
{
    Article sandals = addArticle(Kind::Calzado, Gender::Nina, "SANDALIA", 30_eur);
    sandals.prices[1].coste = 105.50_eur;
    purchase.iva = 5.5_pct;
    store.update(sandals.sizes().table(), {{"A5", "XS"}});
    purchase.addUnit(pickOf(store, sandals, 4), today);
    purchase.addUnit(pickOf(store, addArticle(Kind::Complementos, Gender::Unisex, "GORRA", 9_eur), 0), today);
    EXPECT_EQ(purchase.lines[0].precio, 100_eur);
    EXPECT_EQ(purchase.lines[0].numtall, "XS");
    EXPECT_EQ(purchase.lines[1].precio, 9.48_eur);
    EXPECT_EQ(purchase.lines[1].numtall, "-----");
}

TEST_F(PurchaseRules, AUnitJoinsOnlyAPendingOrdinaryLineOfTheSameGoods)
{
    const std::pair<std::function<void(PurchaseLine&)>, bool> cases[] = {
        {[](PurchaseLine& line) { line.precio = 0_eur; }, true},
        {[](PurchaseLine& line) { line.cerrado = true; }, false},
        {[](PurchaseLine& line) { line.removed = true; }, false},
        {[](PurchaseLine& line) { line.precio = -50_eur; }, false},
        {[](PurchaseLine& line) { line.descrip = "BOTA TARADA"; }, false},
        {[](PurchaseLine& line) { line.numtall = "39"; }, false},
    };
    for (const auto& [edit, joins] : cases) {
        purchase.lines.clear();
        edit(order(1));
        EXPECT_EQ(purchase.addUnit(pickOf(store, boots, 4), today), joins ? 0 : 1);
        EXPECT_EQ(purchase.lines[0].unid, joins ? 2 : 1);
    }
}

TEST_F(PurchaseRules, TheStoredAmountsAddUpAndOnlyExactPaymentSettles)
{
    purchase.lines = {{.unid = 3, .precio = 3.35_eur, .dto = 10_pct}, {.precio = 99_eur, .removed = true}};
    purchase.addPayment(today);
    save();
    const auto stored = [&] {
        return store.text("SELECT printf('%d %d %d %d %d %d %d %s', SUBTOTAL, DESCUENTO, BASE, IVAT, TOTAL, "
                          "PAGADO, PENDIENTE, ESTADO) FROM COMPRA");
    };
    EXPECT_EQ(stored(), "1005 100 905 190 1095 1095 0 PAGADO");

    purchase.payments[0].removed = true;
    purchase.payments.push_back({.precio = 10.96_eur});
    purchase.forpag = "TRANSFERENCIA";
    save();
    EXPECT_EQ(stored(), "1005 100 905 190 1095 1096 -1 PENDIENTE");
    EXPECT_THAT(purchase.payments, SizeIs(1));
    EXPECT_THAT(store.texts("SELECT FPAGO FROM PEDIDO"), ElementsAre("TRANSFERENCIA"));
}

TEST_F(PurchaseRules, OnlyClosedLinesMoveStockOnceAndRemovalUndoesIt)
{
    order(5);
    order(3, 5).precio = -50_eur;
    EXPECT_FALSE(save());

    order(7, 6).removed = true;
    purchase.lines[2].cerrado = true;
    purchase.closeAllLines();
    EXPECT_TRUE(save());
    EXPECT_FALSE(save());
    EXPECT_THAT((std::array{stock(boots, "38"), stock(boots, "39"), stock(boots, "40")}),
                ElementsAre(15, 7, 10));
    EXPECT_EQ(store.number("SELECT sum(NUEVO + STOK) FROM PEDIDO"), 0);

    purchase.lines[1].eliminar();
    order(4);
    EXPECT_TRUE(save());
    EXPECT_EQ(stock(boots, "39"), 10);

    EXPECT_TRUE(deletePurchase(store, purchase.number));
    EXPECT_FALSE(deletePurchase(store, purchase.number));
    EXPECT_EQ(readArticle(store, boots.key), boots);
    EXPECT_THROW(save(), Failure);
    purchase.number = {};
    save();
    EXPECT_EQ(purchase.number, PurchaseNumber(2));
}

TEST_F(PurchaseRules, TwoWorkstationsReceiveALineOnceAndNeverReopenIt)
{
    order(5);
    save();
    const Purchase stale = purchase;
    Store other(installation);
    purchase.closeAllLines();
    Purchase paid = purchase;
    paid.addPayment(today);
    EXPECT_TRUE(savePurchase(other, paid).movedStock);
    EXPECT_FALSE(save());

    purchase = stale;
    EXPECT_FALSE(save());
    EXPECT_TRUE(purchase.lines[0].cerrado);
    EXPECT_EQ(stock(boots, "38"), 15);
    EXPECT_EQ(store.text("SELECT ESTADO FROM COMPRA"), "PAGADO");
}

TEST_F(PurchaseRules, AFailureAtAnyStepOfSavingOrDeletingChangesNothing)
{
    order(5).cerrado = true;
    purchase.addPayment(today);
    for (const auto& [table, operation] :
         {std::pair{"PAGOSP", "INSERT"}, {"PEDIDO", "INSERT"}, {"ZAPATOS", "UPDATE"}, {"COMPRA", "UPDATE"}}) {
        breakTable(table, operation);
        EXPECT_THROW(save(), StoreError) << table;
        EXPECT_EQ(store.number("SELECT count(*) FROM COMPRA"), 0);
        EXPECT_EQ(stock(boots, "38"), 10);
        mendTables();
    }
    save();
    for (const char* table : {"ZAPATOS", "PEDIDO", "PAGOSP", "COMPRA"}) {
        breakTable(table, "UPDATE");
        EXPECT_THROW(deletePurchase(store, purchase.number), StoreError) << table;
        EXPECT_EQ(readPurchase(store, purchase.number), purchase);
        EXPECT_EQ(stock(boots, "38"), 15);
        mendTables();
    }
}

} // namespace
} // namespace tarvelo
