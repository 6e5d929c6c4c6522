/*
 * Tests the rights that employee types grant, first as a plain rule and then through the screens
 * that maintain and pick types. withRight() is run alone on a table of clicks, and its result is
 * compared with the full set of granted rights. The screen tests tick the same tree through its
 * boxes and read the stored type back, so they show that nothing is kept before GUARDAR. Two
 * layout tests look into the scroll area itself to make sure that the tree fits the window.
 */
#include "staff/employee_type.h"

#include "staff/frmusuarios.h"
#include "support/fixtures.h"

#include <QCheckBox>
#include <QScrollArea>
#include <QScrollBar>

namespace tarvelo {
namespace {

class EmployeeTypes : public ScreenTest {
protected:
    void select(const QString& name)
    {
        user.press("BUSCAR");
        user.type(name);
        user.clickRow(name);
    }
};

} // namespace

TEST(RightsTree, TickingAndUntickingReachParentsAndChildren)
{
    const struct {
        /// A negative number unticks that right.
        std::vector<int> clicks;
        std::vector<int> granted;
        /// As stored before the clicks, which need not have been ticked here.
        std::vector<int> stored = {};
    } cases[] = {
        {{54}, {30, 38, 39, 42, 54}},  {{54, -54}, {}},      {{4}, {1, 4, 5, 6, 7, 8, 9}},
        {{31, -32}, {30, 31, 33}},     {{31, -32, -33}, {}}, {{17, 21, -17}, {16, 21}},
        {{39, 48, -39}, {30, 38, 48}}, {{-3}, {2}, {2, 3}},  {{-33}, {30, 32}, {30, 32, 33}},
    };
    // Ticking 54 also grants the rights above it, 30, 38, 39 and 42. Ticking 31 brings 30, 32 and
    // 33; unticking 32 then leaves 30, 31 and 33, and unticking 33 as well takes 31 and 30 with
    // it, since nothing below them is left.
    for (const auto& [clicks, expected, stored] : cases) {
        Rights rights;
        // Stored rights bypass withRight(), which allows sets without a parent, as in 30, 32 and
        // 33 without 31; unticking 33 there must not add or remove anything else.
        for (const int right : stored)
            rights.set(Right(right), true);
        for (const int click : clicks)
            rights = withRight(rights, Right(qAbs(click)), click > 0);
        std::vector<int> granted;
        // The result comes out in table order, so the expected lists must be written in it.
        for (const RightInfo& info : rightsTable()) {
            if (rights.has(info.right))
                granted.push_back(int(info.right));
        }
        EXPECT_EQ(granted, expected) << testing::PrintToString(clicks);
    }
}

TEST_F(EmployeeTypes, StoresTheTickedRightsOnlyAtGuardar)
{
    user.open([this] { maintainEmployeeTypes(context, nullptr); });
    user.press("NUEVO");
    user.press("FICHAS > INVENTARIO > TEXTIL");
    user.press("VENTAS");
    EXPECT_TRUE(user.isTicked("FICHAS"));
    EXPECT_TRUE(user.isTicked("VENTAS > COBROS"));
    user.press("GUARDAR");
    EXPECT_EQ(user.acknowledge(), information("Introduzca el tipo de empleado", 3000ms));
    user.type("cajera");
    user.press("GUARDAR");
    EXPECT_FALSE(user.isEnabled("VENTAS"));

    user.press("MODIFICAR");
    EXPECT_EQ(user.acknowledge(),
              stop("SI MODIFICA EL TIPO DE EMPLEADO AFECTARA A LOS EMPLEADOS CON DICHO TIPO"));
    user.press("UTILIDADES");
    user.press("CANCELAR");
    // Cancelling clears the tree instead of showing the stored type, whose FICHAS is ticked.
    EXPECT_FALSE(user.isTicked("FICHAS"));

    using enum Right;
    // UTILIDADES was ticked after the type was saved and then cancelled, so it must be missing
    // here.
    EXPECT_EQ(findEmployeeTypes(store, "CAJERA").at(0).rights,
              Rights({Fichas, Inventario, Textil, Ventas, Venta, Cobros}));
}

TEST_F(EmployeeTypes, WholeTreeShowsInTheSmallestWindow)
{
    user.open([this] { maintainEmployeeTypes(context, nullptr); });
    user.resize(theme::SmallestWindow);
    const auto* tree = user.window()->findChild<QScrollArea*>();
    // Equal sizes mean that the tree neither overflows the area nor leaves part of it unused.
    EXPECT_EQ(tree->widget()->size(), tree->size());
}

TEST_F(EmployeeTypes, EveryBoxShowsWholeWithoutScrollingBesideTheListToo)
{
    // The least height of a row of the touch face, which editing keeps.
    constexpr int TouchRow = 26;
    // A leastRow of 0 drops the demand on row height, for the states in which the tree cannot be
    // edited.
    const auto expectWholeTree = [this](const QString& state, int leastRow) {
        const auto* tree = user.window()->findChild<QScrollArea*>();
        const std::string where = (state + " at " + QString::number(user.window()->height())).toStdString();
        EXPECT_FALSE(tree->verticalScrollBar()->isVisible()) << where;
        EXPECT_FALSE(tree->horizontalScrollBar()->isVisible()) << where;
        for (const QCheckBox* box : tree->findChildren<QCheckBox*>()) {
            // The box is measured in the viewport's coordinates, so one that is cut off by a
            // single pixel fails too.
            const QRect place(box->mapTo(tree->viewport(), QPoint()), box->size());
            EXPECT_TRUE(tree->viewport()->rect().contains(place))
                << where << ": " << box->accessibleName().toStdString();
            EXPECT_GE(box->height(), leastRow) << where << ": " << box->accessibleName().toStdString();
            EXPECT_GE(box->font().pixelSize(), 10) << where << ": " << box->accessibleName().toStdString();
        }
    };
    for (const QSize window : {theme::SmallestWindow, QSize(1024, 768)}) {
        user.open([this] { pickEmployeeType(context, nullptr); });
        user.resize(window);
        EXPECT_TRUE(user.isShown("DATO A BUSCAR :"));
        expectWholeTree("picking", 0);
        user.press("VOLVER");

        user.open([this] { maintainEmployeeTypes(context, nullptr); });
        user.resize(window);
        expectWholeTree("browsing", 0);
        user.press("BUSCAR");
        user.type(" ");
        expectWholeTree("searching", 0);
        user.clickRow("ADMINISTRADOR");
        expectWholeTree("shown", 0);
        user.press("MODIFICAR");
        user.acknowledge();
        expectWholeTree("modifying", TouchRow);
        user.press("CANCELAR");
        user.press("NUEVO");
        expectWholeTree("creating", TouchRow);
        user.press("CANCELAR");
        user.press("VOLVER");
    }
}

TEST_F(EmployeeTypes, OnlyTheFirstTypeCannotBeDeleted)
{
    // This makes CAJERA a second type that is in use, which must not keep it from being deleted.
    addEmployee("ANA", "CAJERA");
    user.open([this] { maintainEmployeeTypes(context, nullptr); });
    select("ADMINISTRADOR");
    EXPECT_FALSE(user.isShown("DATO A BUSCAR :"));
    user.press("ELIMINAR");
    EXPECT_EQ(user.acknowledge(), exclamation("El Tipo de Empleado seleccionado no se puede eliminar"));

    select("CAJERA");
    user.press("ELIMINAR");
    user.answer(Answer::Yes);
    EXPECT_THAT(findEmployeeTypes(store, {}), SizeIs(1));
}

TEST_F(EmployeeTypes, CreatingWhilePickingTakesItsRight)
{
    std::optional<EmployeeTypeCode> picked;
    user.open([&] { picked = pickEmployeeType(context, nullptr); });
    user.press("NUEVO");
    user.type("mozo");
    user.press("GUARDAR");
    EXPECT_EQ(readEmployeeType(store, picked.value()).value().tipo, "MOZO");

    context.login.rights.set(Right::TiposDeEmpleado, false);
    user.open([&] { picked = pickEmployeeType(context, nullptr); });
    EXPECT_THAT(user.enabledButtons(), ElementsAre("BUSCAR", "VOLVER"));
    user.type("a");
    // The rights of a type show while searching, before a row is clicked.
    EXPECT_TRUE(user.isTicked("UTILIDADES"));
    user.clickRow(0);
    EXPECT_EQ(picked, FirstEmployeeType);
}

} // namespace tarvelo
