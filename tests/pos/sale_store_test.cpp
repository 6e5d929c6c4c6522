#include "data/settings.h"
#include "data/sqlite_errors.h"
#include "pos/sale_store.h"
#include "support/fixtures.h"

namespace tarvelo {
namespace {

/// Counts the super-journals that SQLite makes: the file system of the connections opened meanwhile.
class SuperJournals {
public:
    SuperJournals()
    {
        m_own.zName = "superjournals";
        m_own.pAppData = this;
        m_own.xOpen = [](sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
            auto* self = static_cast<SuperJournals*>(vfs->pAppData);
            self->m_made += (flags & SQLITE_OPEN_SUPER_JOURNAL) != 0;
            return self->m_system->xOpen(self->m_system, name, file, flags, outFlags);
        };
        sqlite3_vfs_register(&m_own, 1);
    }
    ~SuperJournals() { sqlite3_vfs_unregister(&m_own); }
    Q_DISABLE_COPY_MOVE(SuperJournals)

    int made() const { return m_made; }

private:
    sqlite3_vfs* m_system = sqlite3_vfs_find(nullptr);
    sqlite3_vfs m_own = *m_system;
    int m_made = 0;
};

class SaleStore : public StoreTest {
protected:
    Sale bootsSale(int units = 1) const
    {
        Sale sale{.fecha = desktop.today(), .hora = "10:00:00", .employee = EmployeeCode(1), .iva = 21_pct};
        sale.lines = {{.article = boots.key,
                       .descrip = boots.descrip,
                       .numtalla = "38",
                       .cant = units,
                       .precio = 72_eur,
                       .prefin = 80_eur,
                       .dto = 10_pct}};
        sale.calculos();
        return sale;
    }

    static Sale collected(Sale sale, PaymentWay way = PaymentWay::Tarjeta)
    {
        sale.collect({way, sale.pendiente});
        return sale;
    }

    QStringList rectifications()
    {
        return store.texts("SELECT printf('%s %d %d %d %d', OPERACION, COD_PRI, PORCENTAJE,"
                           " BASE - DES, ORIGINAL) FROM RECTIFICACIONES ORDER BY COD_REC");
    }

    Article boots = addArticle(Kind::Calzado, Gender::Senora, "BOTIN", 80_eur);
    Author author{EmployeeCode(1), desktop.now()};
};

} // namespace

TEST_F(SaleStore, NumbersRunOnPastDeletedSales)
{
    const Sale first = saveSale(store, bootsSale(2));
    EXPECT_EQ(first.number, SaleNumber(1));
    EXPECT_EQ(std::tie(first.base, first.des, first.pendiente), std::tuple(160_eur, 16_eur, 144_eur));
    EXPECT_EQ(saveSale(store, first), first);
    EXPECT_EQ(stock(boots, "38"), 1);

    deleteSale(store, first.number, author);
    EXPECT_FALSE(readSale(store, first.number));
    EXPECT_EQ(stock(boots, "38"), 3);
    EXPECT_THAT(rectifications(), IsEmpty());
    // Another till that still shows the deleted sale does not lose it.
    EXPECT_EQ(saveSale(store, first).number, SaleNumber(2));
    EXPECT_EQ(stock(boots, "38"), 1);
}

TEST_F(SaleStore, NumberOnRecordIsNeverGivenAgainAfterPacking)
{
    const Sale recorded = saveSale(store, collected(bootsSale()));
    const Sale pending = saveSale(store, bootsSale());
    deleteSale(store, pending.number, author);
    deleteSale(store, recorded.number, author);
    // As packing does.
    store.execute("DELETE FROM FACTURA WHERE DELETED");
    store.execute("DELETE FROM CONCEPTOS WHERE DELETED");
    ASSERT_THAT(rectifications(), ElementsAre("ELIMINAR 1 0 7200 7200"));

    // The pending sale left no record, and the highest number on record is that of the collected one.
    EXPECT_EQ(saveSale(store, bootsSale()).number, SaleNumber(2));
    EXPECT_EQ(saveSale(store, bootsSale()).number, SaleNumber(3));
}

TEST_F(SaleStore, SaleLocksAndWritesTheTablesAloneButAnActOnBothStaysOne)
{
    const SuperJournals superJournals;
    Store till(installation);
    // Another workstation is changing the settings meanwhile; a sale that waited for them would give up.
    SQLite::Database settings(installation.settingsFile().toStdString(), SQLite::OPEN_READWRITE);
    settings.exec("BEGIN IMMEDIATE; UPDATE TPV SET PIET = 'GRACIAS'");
    till.setWaitHandler([] { return false; });
    const SaleNumber sold = saveSale(till, collected(bootsSale())).number;
    deleteSale(till, sold, author);
    settings.exec("COMMIT");
    EXPECT_EQ(superJournals.made(), 0);

    // An act on both files commits them together, as the store's own test shows it all or nothing.
    Transaction both(till, Writes::Both);
    till.update("CONTENEDOR", {{"EXISTEN", 4}});
    saveSale(till, bootsSale());
    both.commit();
    EXPECT_EQ(readContenedor(till).minimumStock, 4);
    EXPECT_EQ(superJournals.made(), 1);
}

TEST_F(SaleStore, FailedSaveOrDeletionChangesNothing)
{
    const Sale stored = saveSale(store, collected(bootsSale()));
    for (const auto& [table, operation] :
         {std::pair{"FACTURA", "INSERT"}, {"CONCEPTOS", "INSERT"}, {"ZAPATOS", "UPDATE"}}) {
        breakTable(table, operation);
        EXPECT_THROW(saveSale(store, bootsSale()), StoreError);
        mendTables();
    }
    for (const auto& [table, operation] :
         {std::pair{"FACTURA", "UPDATE"}, {"CONCEPTOS", "UPDATE"}, {"RECTIFICACIONES", "INSERT"}}) {
        breakTable(table, operation);
        EXPECT_THROW(deleteSale(store, stored.number, author), StoreError);
        mendTables();
    }
    EXPECT_EQ(store.number("SELECT COUNT(*) FROM FACTURA"), 1);
    EXPECT_EQ(readSale(store, stored.number), stored);
    EXPECT_EQ(stock(boots, "38"), 2);
    EXPECT_THAT(rectifications(), IsEmpty());
}

TEST_F(SaleStore, StaleCopyNeitherUndoesAPaymentNorHidesLines)
{
    const Sale stale = saveSale(store, bootsSale());
    Sale longer = stale;
    longer.lines.push_back({.precio = 5_eur, .prefin = 5_eur});
    longer.calculos();
    longer = saveSale(store, longer);
    EXPECT_THROW(saveSale(store, collected(stale)), StoreError);

    const Sale paid = saveSale(store, collected(longer));
    EXPECT_THROW(saveSale(store, longer), StoreError);
    EXPECT_EQ(readSale(store, paid.number), paid);
}

TEST_F(SaleStore, RewritesAndDeletionsStayOnRecord)
{
    const SaleNumber number = saveSale(store, collected(bootsSale())).number;
    for (int round = 0; round < 2; ++round) {
        recordRewrite(store, number, author, 50_pct);
        store.execute("UPDATE FACTURA SET BASE = BASE / 2, DES = DES / 2");
    }
    EXPECT_EQ(readSale(store, number)->originalTotal, 72_eur);
    deleteSale(store, number, author, Restock::No);
    EXPECT_EQ(stock(boots, "38"), 2);
    deleteSale(store, saveSale(store, bootsSale()).number, author, Restock::Yes, RecordPending::Yes);

    EXPECT_THAT(rectifications(), ElementsAre("MODIFICAR 1 5000 7200 7200", "MODIFICAR 1 5000 3600 7200",
                                              "ELIMINAR 1 0 1800 7200", "ELIMINAR 2 0 7200 7200"));
    EXPECT_EQ(
        store.text("SELECT printf('%s %s %d %s', FECHA_REC, HORA_REC, COD_EMP_REC, LINEAS ->> '$[0].DESCRIP')"
                   " FROM RECTIFICACIONES"),
        "2026-03-05 17:42:10 1 BOTIN");
    EXPECT_THROW(store.execute("UPDATE RECTIFICACIONES SET BASE = 0"), StoreError);
    EXPECT_THROW(store.execute("DELETE FROM RECTIFICACIONES"), StoreError);
}

TEST_F(SaleStore, VoucherRefundKeepsAnEarlierPayment)
{
    Sale sale = collected(bootsSale());
    sale.lines.push_back({.precio = -30_eur, .devuelta = true, .prefin = -30_eur});
    sale.calculos();
    sale.collect({PaymentWay::Vale});
    EXPECT_EQ(std::tuple(sale.total(), sale.pagado, sale.pendiente), std::tuple(72_eur, 72_eur, 0_eur));
    EXPECT_EQ(sale.fpago, "CONTADO");
    EXPECT_EQ(sale.lines.back().precio, 30_eur);
    EXPECT_EQ(sale.lines.front().tipPago, "TARJETA");
}

} // namespace tarvelo
