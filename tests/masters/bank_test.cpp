#include "masters/bank.h"

#include "masters/frmbanco.h"
#include "masters/name_screens.h"
#include "masters/search_list.h"
#include "support/fixtures.h"

namespace tarvelo {
namespace {

class Banks : public ScreenTest {
protected:
    const BankCode m_caja =
        saveBank(store, {.nombre = "CAJA", .poblacion = "LERMA", .telefono1 = "947000200"});
    const BankCode m_banca = saveBank(store, {.nombre = "BANCA", .telefono1 = "975000300"});
};

} // namespace

TEST_F(Banks, NeedsNameAndPhoneAndFillsTheProvince)
{
    user.open([this] { maintainBanks(context, nullptr); });
    user.press("NUEVO");
    user.press("GUARDAR");
    EXPECT_EQ(user.acknowledge(), information("Introduzca el nombre del banco", 3000ms));
    user.type("rural");
    user.press("GUARDAR");
    EXPECT_EQ(user.acknowledge(), information("Introduzca el 1º Teléfono del banco", 3000ms));
    user.type("979 1");
    user.fill("C.Postal :", "99");
    EXPECT_EQ(user.reads("Provincia :"), "");
    user.fill("C.Postal :", "34");
    EXPECT_FALSE(user.isEnabled("Provincia :"));
    user.press("GUARDAR");
    EXPECT_THAT(user.rows(), ElementsAre("RURAL |  | 9791"));
    EXPECT_EQ(user.reads("Provincia :"), "PALENCIA");
}

TEST_F(Banks, SearchesByTheChosenCriterionAndKeepsWhatItDoesNotEdit)
{
    store.update("BANCOS", {{"ENTIDAD", "2100"}});
    user.open([this] { maintainBanks(context, nullptr); });
    user.press("BUSCAR");
    user.press("NOMBRE");
    user.type("b");
    EXPECT_THAT(user.rows(), ElementsAre("BANCA |  | 975000300"));
    user.press("BUSCAR");
    user.press("VOLVER");
    EXPECT_FALSE(user.isShown(SearchPrompt));
    EXPECT_THAT(user.rows(), IsEmpty());

    user.press("BUSCAR");
    user.type("t947");
    user.clickRow("CAJA");
    user.press("MODIFICAR");
    EXPECT_EQ(user.acknowledge(), stop("SI MODIFICA EL BANCO AFECTARA A LOS PROVEEDORES CON DICHO BANCO"));
    user.fill("Gerente :", "elena");
    user.press("GUARDAR");
    EXPECT_THAT(user.rows(), ElementsAre("CAJA | LERMA | 947000200"));
    EXPECT_EQ(readBank(store, m_caja).value().gerente, "ELENA");
    EXPECT_EQ(readBank(store, m_caja).value().entidad, "2100");
}

TEST_F(Banks, CreatingWhilePickingTakesThatFilesRight)
{
    for (const Right right : {Right::Bancos, Right::FormasDePago}) {
        context.login.rights = {right};
        user.open([this] { pickBank(context, nullptr); });
        EXPECT_EQ(user.screen(), "frmbusbanco");
        user.press("VOLVER");
        EXPECT_EQ(user.isEnabled("NUEVO"), right == Right::Bancos);
        user.press("VOLVER");

        user.open([this] { pickPaymentForm(context, nullptr); });
        EXPECT_EQ(user.isEnabled("NUEVO"), right == Right::FormasDePago);
        user.press("VOLVER");
    }
}

TEST_F(Banks, ViewAllowsOnlyVolver)
{
    deleteRow(store, BankTable, m_banca.value());
    user.open([this] { viewBank(context, nullptr, m_banca); });
    EXPECT_EQ(user.reads("Nombre :"), "");
    user.press("VOLVER");

    user.open([this] { viewBank(context, nullptr, m_caja); });
    user.clickRow("CAJA");
    EXPECT_EQ(user.reads("Nombre :"), "CAJA");
    EXPECT_THAT(user.enabledButtons(), ElementsAre("VOLVER"));
}

} // namespace tarvelo
