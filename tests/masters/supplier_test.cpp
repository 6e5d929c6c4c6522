#include "masters/supplier.h"

#include "masters/bank.h"
#include "masters/frmproveedor.h"
#include "masters/name_file.h"
#include "masters/supplier_prints.h"
#include "support/fixtures.h"

namespace tarvelo {
namespace {

class Suppliers : public ScreenTest {
protected:
    void maintain()
    {
        user.open([this] { maintainSuppliers(context, nullptr); });
    }

    void showHormas()
    {
        maintain();
        user.press("BUSCAR");
        user.press("NOMBRE");
        user.type("h");
        user.clickRow("HORMAS");
    }

    void startCurtidos()
    {
        user.press("NUEVO");
        user.type("curtidos");
        user.fill("N.I.F :", "b3");
        user.fill("1º Teléfono :", "956");
    }

    const BankCode m_bank = saveBank(store, {.nombre = "CAJA RURAL", .telefono1 = "947"});
    const SupplierCode m_hormas = saveSupplier(store, {.nomb = "HORMAS",
                                                       .nif = "B1",
                                                       .type = SupplierTypeCode(1),
                                                       .pais = "CHECOSLOVAQUIA",
                                                       .tel1 = "965",
                                                       .email = "Ventas@hormas.example",
                                                       .web = "www.hormas.example",
                                                       .obs = "SIRVE LOS MARTES",
                                                       .fechAlt = {2020, 1, 2},
                                                       .cuenta = "ES0012345678",
                                                       .bank = m_bank,
                                                       .paymentForm = PaymentFormCode(2)});
    const SupplierCode m_tejidos = saveSupplier(store, {.nomb = "TEJIDOS", .nif = "A2", .tel1 = "937"});
};

} // namespace

TEST_F(Suppliers, NewOneStartsWithDefaultsAndIsCheckedInOrder)
{
    maintain();
    user.press("NUEVO");
    for (const QString message : {"Introduzca el nombre del proveedor", "Introduzca el N.I.F. del proveedor",
                                  "Introduzca el teléfono del proveedor"}) {
        user.press("GUARDAR");
        EXPECT_EQ(user.acknowledge(), information(message, 3000ms));
        user.type("7");
    }
    user.fill("C.Postal :", "26580");
    user.press("GUARDAR");

    const std::pair<QString, QString> shown[] = {
        {"Nombre :", "7"},    {"Fecha Alta :", "05/03/2026"}, {"Tipo Proveedor :", "GENERAL"},
        {"Pais :", "ESPAÑA"}, {"Provincia :", "LA RIOJA"},    {"Forma de Pago :", "CONTADO"}};
    for (const auto& [box, text] : shown)
        EXPECT_EQ(user.reads(box), text);
    EXPECT_THAT(user.enabledButtons(), ElementsAre("BUSCAR", "ELIMINAR", "FORMA DE PAGO", "IMPRIMIR",
                                                   "MODIFICAR", "NUEVO", "VOLVER"));
}

TEST_F(Suppliers, DefaultsThatAreGoneStayEmpty)
{
    saveName(store, PaymentFormFile, {NameCode(1), "EFECTIVO"});
    deleteRow(store, SupplierTypeFile.table, 1);
    maintain();
    startCurtidos();
    EXPECT_EQ(user.reads("Forma de Pago :"), "");
    user.press("GUARDAR");
    EXPECT_EQ(user.acknowledge(), information("Introduzca el tipo de proveedor", 3000ms));
}

TEST_F(Suppliers, ModifyingKeepsWhatWasNotTouchedAndCancelarEmpties)
{
    showHormas();
    user.press("MODIFICAR");
    user.fill("Fax :", "966");
    user.press("BANCOS");
    user.press("VOLVER");
    user.press("VOLVER");
    user.press("GUARDAR");
    const Supplier stored = readSupplier(store, m_hormas).value();
    EXPECT_EQ(stored.fax, "966");
    EXPECT_EQ(stored.pais, "CHECOSLOVAQUIA");
    EXPECT_EQ(stored.fechAlt, QDate(2020, 1, 2));
    EXPECT_EQ(stored.bank, m_bank);
    EXPECT_EQ(user.reads("Nombre :"), "HORMAS");

    user.press("MODIFICAR");
    user.press("Email :");
    user.press("CANCELAR");
    EXPECT_EQ(user.reads("Nombre :"), "");
    EXPECT_THAT(user.enabledButtons(), ElementsAre("BUSCAR", "NUEVO", "VOLVER"));
    EXPECT_THAT(desktop.started, IsEmpty());
}

TEST_F(Suppliers, BankAndPaymentFormArePickedWhileEditingAndViewedOtherwise)
{
    maintain();
    startCurtidos();
    user.press("BANCOS");
    user.type("nc");
    user.clickRow("CAJA RURAL");
    EXPECT_EQ(user.focus(), "IBAN :");
    user.press("FORMA DE PAGO");
    user.press("NUEVO");
    user.type("pagaré");
    user.press("GUARDAR");
    EXPECT_EQ(user.reads("Forma de Pago :"), "PAGARÉ");
    EXPECT_EQ(user.focus(), "GUARDAR");
    user.press("GUARDAR");

    for (const auto& [button, row] :
         {std::pair{"BANCOS", "CAJA RURAL |  | 947"}, {"FORMA DE PAGO", "PAGARÉ"}}) {
        user.press(button);
        EXPECT_THAT(user.rows(), ElementsAre(row));
        EXPECT_THAT(user.enabledButtons(), ElementsAre("VOLVER"));
        user.press("VOLVER");
        EXPECT_EQ(user.focus(), "NUEVO");
    }
}

TEST_F(Suppliers, SearchGoesByTheCriterionPressed)
{
    showHormas();
    user.press("BUSCAR");
    user.press("N.I.F");
    EXPECT_THAT(user.enabledButtons(), ElementsAre("NOMBRE", "TELEFONO", "VOLVER"));
    user.type("a");
    EXPECT_THAT(user.rows(), ElementsAre("TEJIDOS | A2 | 937"));
    user.key(Qt::Key_T, Qt::AltModifier);
    EXPECT_THAT(user.rows(), IsEmpty());
    user.type("96");
    EXPECT_THAT(user.rows(), ElementsAre("HORMAS | B1 | 965"));
    user.press("VOLVER");
    EXPECT_EQ(user.reads("Nombre :"), "");
    EXPECT_THAT(user.enabledButtons(), ElementsAre("BUSCAR", "NUEVO", "VOLVER"));
}

TEST_F(Suppliers, SearchTakesASingleFindByEnterAndOtherwiseGoesIntoTheList)
{
    maintain();
    user.press("BUSCAR");
    user.press("NOMBRE");
    user.type("h");
    user.key(Qt::Key_Return);
    EXPECT_EQ(user.reads("Nombre :"), "HORMAS");

    user.press("BUSCAR");
    user.press("TELEFONO");
    user.type("9");
    user.key(Qt::Key_Return);
    EXPECT_EQ(user.focus(), "Resultados");
    user.key(Qt::Key_Down);
    user.key(Qt::Key_Return);
    EXPECT_EQ(user.reads("Nombre :"), "TEJIDOS");
}

TEST_F(Suppliers, PickingPassesBetweenSearchAndScreen)
{
    std::optional<SupplierCode> picked;
    const auto reachScreen = [&] {
        user.open([&] { picked = pickSupplier(context, nullptr); });
        user.press("VOLVER");
        EXPECT_EQ(user.screen(), "frmproveedor");
    };

    reachScreen();
    user.press("BUSCAR");
    user.type("nt");
    user.clickRow("TEJIDOS");
    EXPECT_EQ(picked, m_tejidos);

    reachScreen();
    startCurtidos();
    user.press("GUARDAR");
    EXPECT_EQ(readSupplier(store, picked.value()).value().nomb, "CURTIDOS");

    context.login.rights = {};
    reachScreen();
    EXPECT_FALSE(user.isEnabled("NUEVO"));
    user.press("VOLVER");
    EXPECT_EQ(picked, std::nullopt);
    EXPECT_EQ(user.screen(), "");
}

TEST_F(Suppliers, ViewOffersOnlyWhatTheSupplierHas)
{
    user.open([this] { viewSupplier(context, nullptr, m_tejidos); });
    EXPECT_THAT(user.enabledButtons(), ElementsAre("VOLVER"));
    user.press("VOLVER");
    user.open([this] { viewSupplier(context, nullptr, m_hormas); });
    EXPECT_THAT(user.enabledButtons(), ElementsAre("BANCOS", "FORMA DE PAGO", "VOLVER"));
    EXPECT_EQ(user.focus(), "VOLVER");

    // The box keeps the focus here, and gets it again when the other screen closes.
    user.press("Email :");
    user.press("BANCOS");
    user.press("VOLVER");
    EXPECT_THAT(desktop.started, ElementsAre("mailto:Ventas@hormas.example"));
}

TEST_F(Suppliers, MailAndWebBoxesOpenTheirLinkWhileBrowsing)
{
    showHormas();
    user.press("Email :");
    EXPECT_EQ(user.focus(), "NUEVO");
    user.press("Web :");
    EXPECT_THAT(desktop.started, ElementsAre("mailto:Ventas@hormas.example", "http://www.hormas.example"));

    // Without programs for them, the address to copy.
    desktop.opensLinks = false;
    user.press("Email :");
    EXPECT_THAT(user.acknowledge().text, HasText("correo.\nEscriba a la dirección:\nVentas@hormas.example"));
    user.press("Web :");
    EXPECT_THAT(user.acknowledge().text,
                HasText("navegador.\nLa dirección de la página es:\nhttp://www.hormas.example"));
    EXPECT_EQ(user.focus(), "NUEVO");

    EXPECT_EQ(mailLink("a@b.example?attach=/x").toEncoded(), "mailto:a@b.example%3Fattach=/x");
    EXPECT_EQ(webLink("file:///etc/passwd").scheme(), "http");
    EXPECT_EQ(webLink("https://b.example").host(), "b.example");
}

TEST_F(Suppliers, SheetAndListFollowThePrintingRule)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    showHormas();
    user.press("IMPRIMIR");
    EXPECT_EQ(user.acknowledge(), information("No ha configurado la Impresora para Listados", 4000ms));
    setUpPrinting();
    user.press("IMPRIMIR");
    EXPECT_THAT(readPreview(), AllOf(HasText("HORMAS"), HasText("ES0012345678"), HasText("CAJA RURAL"),
                                     HasText("TRANSFERENCIA"), HasText("SIRVE LOS MARTES")));
    user.press("ELIMINAR");
    EXPECT_EQ(user.answer(Answer::Yes),
              question("¿Está seguro que desea eliminar el Proveedor seleccionado?"));
    EXPECT_FALSE(user.isEnabled("IMPRIMIR"));
    user.press("VOLVER");

    user.open([this] { printSupplierList(context, nullptr); });
    EXPECT_THAT(readPreview(), AllOf(HasText("TEJIDOS A2 937"), Not(HasText("HORMAS"))));
}

} // namespace tarvelo
