#include "transfers/transfer_store.h"

#include "picking/pick.h"
#include "support/fixtures.h"

namespace tarvelo {
namespace {

class TransferStore : public StoreTest {
protected:
    Line boots(int units)
    {
        Lines lines;
        addUnit(lines, pickOf(store, boot, 4), desktop.today());
        lines.front().cant = units;
        return lines.front();
    }
    TransferNumber send(const Lines& lines)
    {
        return saveTransfer(
            store, {.fecha = QDate(2026, 1, 7), .obsreco = "URGENTE", .shop = soria, .lines = lines});
    }
    Transfer stored(TransferNumber number) { return readTransfer(store, number).value(); }
    Money storedTotal(TransferNumber number)
    {
        return Money::fromCents(store.number("SELECT TOTAL FROM TRANSPASOS WHERE COD_PRI = ?", {number}));
    }

    const Article boot = addArticle(Kind::Calzado, Gender::Senora, "BOTIN", 80_eur, 9);
    const ShopCode soria{store.insert("TIENDAS", {{"NOMBRE", "SORIA"}})};
};

TEST_F(TransferStore, NumbersRunOnPastDeletedTransfersAndALaterSavePostsOnlyTheDifference)
{
    EXPECT_TRUE(borrar(store, send({boots(1)})));
    EXPECT_FALSE(borrar(store, send({Line{}})));
    Transfer transfer = stored(send({boots(2)}));
    EXPECT_EQ(transfer.number, TransferNumber(3));
    EXPECT_EQ(transfer.lines.front().tienda, "SORIA");

    transfer.lines.front().cant = 5;
    EXPECT_EQ(saveTransfer(store, transfer), TransferNumber(3));
    EXPECT_EQ(stock(boot, "38"), 4);
    EXPECT_EQ(storedTotal(transfer.number), 50_eur);
}

TEST_F(TransferStore, APostedLineThatIsReturnedUndoesItselfEvenWhenItIsThenRemoved)
{
    for (const auto& [removed, left] : {std::pair{true, 9}, {false, 11}}) {
        Transfer transfer = stored(send({boots(2)}));
        transfer.lines.front().devolver();
        transfer.lines.front().removed = removed;
        saveTransfer(store, transfer);
        EXPECT_EQ(stock(boot, "38"), left);
    }
}

TEST_F(TransferStore, AWholeReturnMirrorsEveryLineByItsDirectionAlsoAtNoCost)
{
    Line free = boots(3);
    free.coste = {};
    Line cameBack = boots(1);
    cameBack.devolver();
    const TransferNumber sent = send({free, cameBack});
    EXPECT_EQ(stock(boot, "38"), 7);

    const Transfer back = stored(devolvert(store, sent, desktop.now()));
    EXPECT_EQ(std::tuple(back.fecha, back.hora, back.obsreco, back.shop),
              std::tuple(desktop.today(), desktop.now().time(), "URGENTE", soria));
    EXPECT_EQ(storedTotal(back.number), -storedTotal(sent));
    EXPECT_EQ(stock(boot, "38"), 9);

    borrar(store, back.number);
    EXPECT_EQ(stock(boot, "38"), 7);
    EXPECT_THROW(devolvert(store, back.number, desktop.now()), Failure);
}

TEST_F(TransferStore, AFailureAtAnyStepChangesNothing)
{
    const TransferNumber sent = send({boots(2)});
    const std::function<void()> acts[] = {[&] { send({boots(1)}); }, [&] { borrar(store, sent); },
                                          [&] { devolvert(store, sent, desktop.now()); }};
    for (const char* table : {"TRANSPASOS", "INVENTARIO", "ZAPATOS"}) {
        breakTable(table, "INSERT");
        breakTable(table, "UPDATE");
        for (const auto& act : acts)
            EXPECT_THROW(act(), StoreError) << table;
        mendTables();
    }
    EXPECT_EQ(store.number("SELECT COUNT(*) FROM TRANSPASOS"), 1);
    EXPECT_EQ(store.number("SELECT COUNT(*) FROM INVENTARIO"), 1);
    EXPECT_THAT(stored(sent).lines, SizeIs(1));
    EXPECT_EQ(stock(boot, "38"), 7);
}

TEST_F(TransferStore, TwoWorkstationsSavingOneTransferKeepStockAndTotalTrue)
{
    Transfer here = stored(send({boots(1)}));
    Transfer there = here;
    there.lines.push_back(boots(3));
    saveTransfer(store, there);
    here.lines.front().cant = 2;
    saveTransfer(store, here);
    EXPECT_EQ(stock(boot, "38"), 4);
    EXPECT_EQ(storedTotal(here.number), 50_eur);
}

} // namespace
} // namespace tarvelo
