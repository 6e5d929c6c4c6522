/*
 * Drives the employee screens as a user would, by pressing, typing and reading them, and then
 * checks the store for what was really saved. The fixture's helpers open the maintenance screen,
 * run a search and pick a row, and the tests build on them. A call given to user.open() stays
 * inside its screen until that closes, so a picked value can be read only after the step that
 * closes the screen. A message must be acknowledged or answered before the next press, because the
 * driver throws when one is on show that no step deals with.
 */
#include "staff/employee.h"

#include "data/accounts.h"
#include "masters/search_list.h"
#include "staff/employee_list.h"
#include "staff/frmempleados.h"
#include "support/fixtures.h"

namespace tarvelo {
namespace {

class Employees : public ScreenTest {
protected:
    void maintain(SetupMode mode = SetupMode::Normal)
    {
        user.open([this, mode] { maintainEmployees(context, nullptr, mode); });
    }

    void search(const QString& criterion, const QString& text)
    {
        user.press("BUSCAR");
        user.press(criterion);
        user.type(text);
    }

    void select(const QString& name)
    {
        search("NOMBRE", name);
        user.clickRow(name);
    }

    QStringList listedNames()
    {
        QStringList names = user.rows();
        for (QString& row : names)
            row = row.section(" | ", 0, 0);
        return names;
    }

    /// Answers the three checks of GUARDAR one after another.
    void enterMarta()
    {
        // Needs an editor with all three fields empty: each refusal moves the keyboard to the
        // missing field, and the next text is typed there without a press.
        user.press("GUARDAR");
        EXPECT_EQ(user.acknowledge(), information("Introduzca el nombre del empleado", 3000ms));
        user.type("marta");
        user.press("GUARDAR");
        EXPECT_EQ(user.acknowledge(), information("Introduzca la clave del empleado", 3000ms));
        user.type("piña");
        user.press("GUARDAR");
        EXPECT_EQ(user.acknowledge(), information("Introduzca el tipo de empleado", 3000ms));
        EXPECT_EQ(user.focus(), "TIPO EMPLEADO");
        user.press("TIPO EMPLEADO");
        user.type("a");
        user.clickRow("ADMINISTRADOR");
        EXPECT_EQ(user.focus(), "Teléfono :");
    }
};

} // namespace

// The lower-case input has to be stored in capitals, as the row and the login with MARTA and PIÑA
// show.
TEST_F(Employees, NewEmployeeCanLogIn)
{
    maintain();
    user.press("NUEVO");
    enterMarta();
    user.type("600");
    const QString photo = writePicture("marta.png");
    for (const QString& path : {photo, QString()}) {
        desktop.chosenPath = path;
        user.press("FOTO");
        EXPECT_EQ(desktop.lastChooser, "picture");
    }
    // A file that is no picture, and the chooser given up after it, keep the photo.
    desktop.choices = {QDir(installation.layoutsFolder()).filePath("ticket.json")};
    user.press("FOTO");
    EXPECT_THAT(user.acknowledge().text, HasText("no es una imagen"));
    user.press("GUARDAR");
    EXPECT_THAT(user.rows(), ElementsAre("MARTA | ADMINISTRADOR | 600"));
    EXPECT_EQ(user.reads("Fecha Alta :"), "05/03/2026");
    EXPECT_FALSE(user.isEnabled("FOTO"));

    const Login login = logIn(store, "MARTA", "PIÑA").value();
    EXPECT_EQ(readEmployee(store, login.employee).value().foto, photo);
    user.press("TIPO EMPLEADO");
    EXPECT_EQ(user.reads("Tipo de Empleado :"), "ADMINISTRADOR");
    EXPECT_THAT(user.enabledButtons(), ElementsAre("VOLVER"));
}

TEST_F(Employees, StoredPasswordStaysUntilAnotherIsTyped)
{
    addEmployee("ANA");
    maintain();
    select("ADMIN");
    EXPECT_EQ(user.reads("Clave :"), "********");
    user.press("MODIFICAR");
    user.press("Clave :");
    // Entering the field without typing must not save the asterisks as the new password.
    user.press("GUARDAR");
    EXPECT_TRUE(logIn(store, "ADMIN", "ADMIN"));

    user.press("MODIFICAR");
    user.press("Clave :");
    user.key(Qt::Key_End);
    // One Backspace empties the whole mask, not just its last character, so GUARDAR finds no
    // password.
    user.key(Qt::Key_Backspace);
    user.press("GUARDAR");
    EXPECT_EQ(user.acknowledge(), information("Introduzca la clave del empleado", 3000ms));
    user.press("CANCELAR");

    select("ADMIN");
    user.press("MODIFICAR");
    user.press("Clave :");
    user.key(Qt::Key_End);
    // Typed at the end of the mask, the text replaces it: the login below needs NUEVA alone, with
    // no asterisks before it.
    user.type("nueva");
    user.press("GUARDAR");
    EXPECT_EQ(user.reads("Clave :"), "********");
    EXPECT_TRUE(logIn(store, "ADMIN", "NUEVA"));
    EXPECT_FALSE(logIn(store, "ADMIN", "ADMIN"));
}

TEST_F(Employees, SearchesByNameOrType)
{
    addEmployee("JUAN", "DEPENDIENTE");
    addEmployee("ANTONIO", "MOZO");
    addEmployee("ANA", "DEPENDIENTA");
    // A deleted type must not hide its employees: ANTONIO is still listed below.
    store.update("USUARIOS", {{"DELETED", true}}, "TIPO = 'MOZO'");
    maintain();
    // Names match from their beginning, so JUAN is left out although it ends in AN.
    search("NOMBRE", "an");
    EXPECT_THAT(listedNames(), ElementsAre("ANA", "ANTONIO"));
    EXPECT_THAT(user.enabledButtons(), ElementsAre("BUSCAR", "NUEVO", "VOLVER"));
    search("TIPO", "dep");
    EXPECT_THAT(listedNames(), ElementsAre("ANA", "JUAN"));
    user.fill(SearchPrompt, "");
    EXPECT_THAT(listedNames(), ElementsAre("ADMIN", "ANA", "ANTONIO", "JUAN"));
}

TEST_F(Employees, SearchByPasswordIsMaskedExactAndForgotten)
{
    addEmployee("ANA");
    maintain();
    search("CLAVE", "clav");
    user.wait(1s);
    EXPECT_THAT(listedNames(), IsEmpty());
    user.type("e");
    // The result has to wait for a pause in the typing; a name here would mean that the search ran
    // within the key itself.
    EXPECT_THAT(listedNames(), IsEmpty()) << "hashed at the keystroke";
    user.wait(1s);
    EXPECT_THAT(listedNames(), ElementsAre("ANA"));
    EXPECT_EQ(user.reads(SearchPrompt), "*****");

    // The search that this key leaves pending must not run under the next criterion.
    user.type("s");
    search("NOMBRE", "");
    user.wait(1s);
    EXPECT_THAT(listedNames(), IsEmpty());
    user.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(user.reads(SearchPrompt), "");
}

TEST_F(Employees, LastEmployeeCannotBeDeleted)
{
    const EmployeeCode ana = addEmployee("ANA");
    addEmployee("JUAN");
    maintain();
    select("JUAN");
    user.press("ELIMINAR");
    EXPECT_EQ(user.answer(Answer::Yes),
              question("¿Está seguro que desea eliminar el Empleado seleccionado?"));

    // Another workstation deletes the other one while the question is open.
    select("ADMIN");
    user.press("ELIMINAR");
    // ADMIN and ANA remained when the question was asked, so the check must be made again once it
    // is answered.
    deleteEmployee(store, ana);
    user.answer(Answer::Yes);
    EXPECT_EQ(user.acknowledge().text, "El Empleado seleccionado no se puede eliminar");

    select("ADMIN");
    user.press("ELIMINAR");
    EXPECT_EQ(user.acknowledge(), exclamation("El Empleado seleccionado no se puede eliminar"));
    EXPECT_THAT(findEmployees(store, EmployeeCriterion::Nombre, {}), SizeIs(1));
}

TEST_F(Employees, PickingOpensTheChooserAndNeverEdits)
{
    const EmployeeCode ana = addEmployee("ANA");
    std::optional<EmployeeCode> picked;
    user.open([&] { picked = pickEmployee(context, nullptr); });
    EXPECT_EQ(user.screen(), "frmbusdepen");
    user.press("VOLVER");
    EXPECT_THAT(user.enabledButtons(), ElementsAre("BUSCAR", "VOLVER"));
    select("ANA");
    EXPECT_EQ(picked, ana);

    user.open([&] { picked = pickEmployee(context, nullptr); });
    user.type("na");
    user.press("VOLVER");
    // picked still held ANA, so an empty value proves that this second picking ended and chose
    // nobody.
    EXPECT_EQ(picked, std::nullopt);
}

TEST_F(Employees, FirstRunClosesAfterCancelarOrGuardarAndStaysThroughAFailure)
{
    maintain(SetupMode::FirstRun);
    user.press("CANCELAR");
    EXPECT_EQ(user.screen(), "");

    // GUARDAR now passes the checks of the screen and fails in the store, which must leave the
    // text and the focus for another try.
    breakTable("DEPENDIENTES", "INSERT");
    maintain(SetupMode::FirstRun);
    enterMarta();
    user.press("GUARDAR");
    EXPECT_THAT(user.acknowledge(), IsStoreFailure());
    EXPECT_EQ(user.screen(), "frmempleados");
    EXPECT_EQ(user.reads("Nombre :"), "MARTA");
    EXPECT_EQ(user.focus(), "Teléfono :");

    mendTables();
    user.press("GUARDAR");
    EXPECT_EQ(user.screen(), "");
    EXPECT_TRUE(logIn(store, "MARTA", "PIÑA"));
}

TEST_F(Employees, ListPrintsPlainNamesInOrderAndNoPasswords)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    addEmployee("ÑOÑO");
    addEmployee("OLGA");
    addEmployee("NURIA");
    setUpPrinting();
    user.open([this] { printEmployeeList(context, nullptr); });
    const QString text = readPreview().simplified();
    // They were added out of order, and Ñ must stand between N and O; by code point alone it would
    // follow O.
    EXPECT_THAT(text, HasText("NURIA DEPENDIENTE 05/03/2026 ÑOÑO DEPENDIENTE 05/03/2026 OLGA"));
    // Encoded Argon2 hashes contain this word, so it would betray a printed password column.
    EXPECT_THAT(text, Not(HasText("argon2")));
}

} // namespace tarvelo
