/*
 * Drives the VAT rate screen with simulated input and compares what it shows with what the store
 * holds afterwards. The fixture leaves the rate 21 found and selected, so tests go straight to a
 * button. In the locking tests a second lock object plays another workstation holding the same
 * rate, and the store's wait handler is the moment it lets go.
 */
#include "masters/frmivas.h"
#include "masters/vat_record.h"
#include "support/fixtures.h"

namespace tarvelo {
namespace {

class VatRates : public ScreenTest {
protected:
    VatRates()
    {
        user.open([this] { maintainVatRates(context, nullptr); });
        user.press("BUSCAR");
        user.type("21");
        user.clickRow("21");
    }

    VatRecord general() { return findVatRecords(store, "21").at(0); }
};

} // namespace

TEST_F(VatRates, NeedsOnlyANameAndLimitsTheValue)
{
    user.press("NUEVO");
    user.press("GUARDAR");
    EXPECT_EQ(user.acknowledge(), information("Introduzca el I.V.A.", 3000ms));
    user.type("exento");
    user.press("GUARDAR");
    EXPECT_THAT(user.rows(), ElementsAre("EXENTO | 0,00"));

    user.press("MODIFICAR");
    // The third digit on either side of the point is dropped, not rounded: 123.456 ends as 12,45.
    user.fill("Valor", "123.456");
    user.press("GUARDAR");
    EXPECT_THAT(user.rows(), ElementsAre("EXENTO | 12,45"));
    EXPECT_FALSE(user.isEnabled("Valor"));
}

TEST_F(VatRates, RateThatAPurchaseCarriesIsLeftAlone)
{
    store.insert("COMPRA", {{"NOMIVA", "21"}, {"IVA", 21_pct}});
    user.press("MODIFICAR");
    EXPECT_EQ(user.acknowledge(),
              exclamation("El I.V.A. seleccionado no se puede modificar porque está vinculado"));
    user.press("ELIMINAR");
    EXPECT_EQ(user.acknowledge(),
              exclamation("El I.V.A. seleccionado no se puede eliminar porque está vinculado"));
    EXPECT_THAT(user.rows(), ElementsAre("21 | 21,00"));
    EXPECT_EQ(user.focus(), "BUSCAR");

    // Neither a deleted purchase, nor a live one of the same name at 18 instead of 21, nor the
    // EMPRESA row blocks deletion. The update names no condition, so it must precede the insert.
    store.update("COMPRA", {{"DELETED", true}});
    store.insert("COMPRA", {{"NOMIVA", "21"}, {"IVA", 18_pct}});
    store.update("EMPRESA", {{"IVA", "21"}});
    user.press("ELIMINAR");
    EXPECT_EQ(user.answer(Answer::Yes), question("¿Está seguro que desea eliminar el I.V.A. seleccionado?"));
    EXPECT_THAT(findVatRecords(store, "21"), IsEmpty());
}

TEST_F(VatRates, FirstChangeWaitsForTheRateAndHoldsItUntilGuardar)
{
    AdvisoryLock other(installation, vatLockName(general().code));
    user.press("MODIFICAR");
    // The lock is still free after MODIFICAR; the screen asks for it at the first change to a
    // field.
    ASSERT_TRUE(other.tryLock(AdvisoryLock::Exclusive));
    bool waited = false;
    store.setWaitHandler([&] {
        waited = true;
        other.unlock();
        return true;
    });
    user.fill("Valor", "23");
    EXPECT_TRUE(waited);
    EXPECT_FALSE(other.tryLock(AdvisoryLock::Exclusive));
    user.press("GUARDAR");
    EXPECT_TRUE(other.tryLock(AdvisoryLock::Exclusive));
    EXPECT_EQ(general().valor, 23_pct);
}

TEST_F(VatRates, ChangeMadeByTheWorkstationWaitedForIsNotOverwritten)
{
    // Kept because general() searches for 21, a name the rename takes away.
    const VatCode code = general().code;
    AdvisoryLock other(installation, vatLockName(code));
    user.press("MODIFICAR");
    ASSERT_TRUE(other.tryLock(AdvisoryLock::Exclusive));
    store.setWaitHandler([&] {
        // The other workstation renames the rate and lets go.
        store.update("IVAS", {{"NOMBRE", "GENERAL"}}, "NOMBRE = '21'");
        other.unlock();
        return true;
    });
    user.fill("Valor", "23");
    store.setWaitHandler({});
    user.press("GUARDAR");
    const VatRecord stored = readVatRecord(store, code).value();
    EXPECT_EQ(stored.nombre, "GENERAL");
    EXPECT_EQ(stored.valor, 23_pct);
}

} // namespace tarvelo
