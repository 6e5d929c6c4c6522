#include "programas/wiring.h"
#include "shell/frmprincipal.h"
#include "support/fixtures.h"

#include <QMenuBar>

namespace tarvelo {
namespace {

using enum Right;

/// The main window over destinations that only note that they were opened.
class MainWindow : public ScreenTest {
protected:
    void logInWith(const Rights& rights, const QString& typeName = "ADMINISTRADOR")
    {
        user.closeAll();
        context.login.rights = rights;
        context.login.typeName = typeName;
        Destinations screens;
        for (int each = int(Destination::Empleados); each <= int(Destination::AcercaDe); ++each)
            screens.add(Destination(each), [this, each](QWidget* parent) {
                opened.push_back(Destination(each));
                inform(parent, "abierto");
            });
        user.open([this, screens] { FrmPrincipal(context, screens, SetupMode::Normal).exec(); });
    }

    /// The paths of the entries of the menu bar that are greyed.
    static QStringList greyed(const QWidget* menu, const QString& path = {})
    {
        QStringList paths;
        for (const QAction* action : menu->actions()) {
            const QString own = path + "/" + action->text().remove('&').trimmed();
            if (!action->isEnabled())
                paths << own;
            if (action->menu())
                paths << greyed(action->menu(), own);
        }
        return paths;
    }

    QStringList enabledPictures()
    {
        QStringList names;
        for (const QAbstractButton* area : user.window()->findChildren<QAbstractButton*>()) {
            if (!area->accessibleDescription().isEmpty() && area->isEnabled())
                names << area->toolTip();
        }
        return names;
    }

    /// Every button of the open screen that is greyed, as screen/name.
    QStringList greyedButtons() const
    {
        QStringList names;
        for (const QAbstractButton* each : user.window()->findChildren<QAbstractButton*>()) {
            if (each->isVisible() && !each->isEnabled())
                names << user.screen() + "/" + each->accessibleName();
        }
        return names;
    }

    /// The enabled buttons of an open screen that is not the active one, sorted.
    static QStringList enabledBehind(const QString& screen)
    {
        QStringList names;
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() != screen || !window->isVisible())
                continue;
            for (const Button* each : window->findChildren<Button*>()) {
                if (each->isVisible() && each->isEnabled() && each->window() == window)
                    names << each->accessibleName();
            }
        }
        names.sort();
        return names;
    }

    std::vector<Destination> opened;
};

} // namespace

TEST_F(MainWindow, EachRightGreysExactlyItsOwnMenuEntry)
{
    const QString inventory = "/Utilidades/Configurar/Fichas/Inventario";
    const QStringList entries =
        QString(
            "/Fichas /Fichas/Empleados /Fichas/Proveedores /Fichas/Inventario /Fichas/Inventario/Calzado "
            "/Fichas/Inventario/Textil /Fichas/Inventario/Complementos /Fichas/Inventario/Traspasos /Fichas/Inventario/Limpiar "
            "/Compras /Compras/Compras /Compras/Pagos /Ventas /Ventas/Ventas /Ventas/Cobros /Listados /Listados/Inventario "
            "/Listados/Inventario/Calzado /Listados/Inventario/Textil /Listados/Inventario/Complementos /Listados/Proveedores "
            "/Listados/Empleados /Listados/Tickets /Listados/Facturas /Información /Información/Empresa /Información/Ganancias "
            "/Información/Gastos /Información/Traspasos /Utilidades /Utilidades/Base_de_Datos /Utilidades/Base_de_Datos/Regenerar "
            "/Utilidades/Base_de_Datos/Backup /Utilidades/Maestros /Utilidades/Maestros/Tiendas /Utilidades/Maestros/Bancos "
            "/Utilidades/Maestros/Formas_de_Pago /Utilidades/Configurar /Utilidades/Configurar/Fichas "
            "/Utilidades/Configurar/Fichas/Empleados /Utilidades/Configurar/Fichas/Proveedores %1 %1/Familias %1/Temporadas "
            "%1/Colores %1/Existencias %1/Precios /Utilidades/Configurar/I.V.A. /Utilidades/Configurar/Impresoras %1/Marcas "
            "%1/Numeración %1/Tallaje /Utilidades/Configurar/Ventas %1/Etiquetas")
            .arg(inventory)
            .split(' ')
            .replaceInStrings("_", " ");
    for (int number = 1; number <= RightCount; ++number) {
        Rights rights = Rights::all();
        rights.set(Right(number), false);
        logInWith(rights);
        EXPECT_THAT(greyed(user.window()->findChild<QMenuBar*>()), ElementsAre(entries.at(number - 1)))
            << number;
    }
}

TEST_F(MainWindow, MenuPromptsKeepTheirBlanksHotKeysAndPictures)
{
    QStringList prompts;
    QStringList bare;
    const std::function<void(const QWidget*, int)> walk = [&](const QWidget* menu, int depth) {
        for (const QAction* action : menu->actions()) {
            prompts << QString(2 * depth, u'.') + "[" + action->text() + "]";
            if (depth > 0 && action->icon().isNull())
                bare << action->text();
            if (action->menu())
                walk(action->menu(), depth + 1);
        }
    };
    logInWith(Rights::all());
    walk(user.window()->findChild<QMenuBar*>(), 0);
    // Every blank inside the brackets, the leading ones too, is the prompt's own; "_" stands for one.
    const QString kinds = "%1[&Calzado] %1[&Textil] %1[C&omplementos]";
    const QString expected =
        "[_&Fichas] ..[_&Empleados] ..[_&Proveedores] ..[&Inventario] ....[&Calzado] ....[&Textil] "
        "....[C&omplementos] ....[T&raspasos] ....[&Limpiar] "
        "[_&Compras] ..[_&Compras] ..[&Pagos] "
        "[_&Ventas] ..[&Ventas] ..[&Cobros] "
        "[_&Información] ..[_&Empresa] ..[_&Ganancias] ..[G&astos] ..[&Traspasos] "
        "[_&Listados] ..[&Empleados] ..[&Proveedores] ..[&Inventario] "
        + kinds.arg("....")
        + " ..[&Tickets] ..[&Facturas] "
          "[_&Utilidades] ..[&Base_de_Datos] ....[&Regenerar] ....[&Backup] "
          "..[&Maestros] ....[&Tiendas] ....[&Bancos] ....[&Formas_de_Pago] "
          "..[&Configurar] ....[&Fichas] ......[&Empleados] ......[&Proveedores] ......[&Inventario] "
          "........[&Numeración] ........[T&allaje] ........[&Marcas] "
        + kinds.arg("..........") + " ........[&Familias] " + kinds.arg("..........")
        + " ........[&Temporadas] ........[&Colores] ........[&Existencias] ........[&Precios] "
          "........[Et&iquetas] "
        + kinds.arg("..........")
        + " ....[&I.V.A.] ....[&Ventas] ....[I&mpresoras] "
          "[_&Ayuda] ..[_A&cerca_De] ..[_&Ayuda] "
          "[_&Otros] ..[&Calendario] ..[_C&alculadora] ..[_&Navegador]";
    EXPECT_EQ(prompts, expected.split(' ').replaceInStrings("_", " "));
    EXPECT_THAT(bare, IsEmpty());
}

TEST_F(MainWindow, PanelButtonsHaveTheirHotKeysAndTooltips)
{
    const std::map<QString, QStringList> panels{
        {"frmfichas", {"EMPLEADOS E", "PROVEEDORES P", "INVENTARIO I"}},
        {"frminventario",
         {"CALZADO C", "TEXTIL T", "COMPLEMENT. O COMPLEMENTOS", "TRASPASOS R",
          "LIMPIAR L LIMPIAR INVENTARIO"}},
        {"frmtipcompras", {"COMPRAS C", "PAGOS P"}},
        {"frmtipventas", {"VENTAS E", "COBROS C"}},
        {"frminfor", {"EMPRESA E", "GANANCIAS G", "GASTOS A", "TRASPASOS R"}},
        {"frmganancias", {"PRODUCTOS P", "VENTAS E"}},
        {"frmgastos", {"PRODUCTOS P", "COMPRAS C"}},
        {"frminvent", {"CALZADO C", "TEXTIL T", "COMPLEMENT. O COMPLEMENTOS"}},
        {"frmutilidades", {"BASE DATOS B BASE DE DATOS", "MAESTROS M", "CONFIGURAR C"}},
        {"frmbase", {"REGENERAR R REGENERAR INDICES", "BACKUP B COPIA DE SEGURIDAD"}},
        {"frmmaestros", {"TIENDAS T", "BANCOS B", "F. PAGO F FORMA DE PAGO"}},
        {"frmconfig", {"FICHAS F", "I.V.A. I", "IMPRESORAS M", "VENTAS E"}},
        {"frmfichasv",
         {"EMPLEADOS E TIPO DE EMPLEADOS", "PROVEEDORES P TIPO DE PROVEEDORES", "INVENTARIO I"}},
        {"frminvconf",
         {"NUMERACION N", "TALLAJE A", "MARCAS M", "FAMILIAS F", "TEMPORADAS T", "COLORES C",
          "EXISTENCIAS E EXISTENCIAS MINIMAS", "PRECIOS P PRECIOS INVENTARIO", "ETIQUETAS E"}},
        {"frmetiquetasc", {"CALZADO C", "TEXTIL T", "COMPLEMENT. O COMPLEMENTOS"}},
        {"frmayuda", {"AYUDA A", "ACERCA DE C"}},
    };
    logInWith(Rights::all());
    auto* window = dynamic_cast<FrmPrincipal*>(user.window());
    ASSERT_TRUE(window);
    size_t seen = 0;
    for (int panel = int(Destination::PanelFichas); panel <= int(Destination::PanelAyuda); ++panel) {
        user.open([window, panel] { window->navigator().open(Destination(panel), window); });
        if (const auto found = panels.find(user.screen()); found != panels.end()) {
            QStringList buttons;
            for (const Button* each : user.window()->findChildren<Button*>()) {
                const QString tooltip = each->toolTip() == each->caption() ? "" : " " + each->toolTip();
                buttons << each->caption() + " " + each->hotKey() + tooltip;
            }
            QStringList expected = found->second + QStringList{"VOLVER V"};
            buttons.sort();
            expected.sort();
            EXPECT_EQ(buttons, expected) << user.screen().toStdString();
            ++seen;
        }
        while (user.screen() != "frmprincipal")
            user.key(Qt::Key_Escape);
    }
    EXPECT_EQ(seen, panels.size());
}

TEST_F(MainWindow, EachRightGreysExactlyItsOwnButtons)
{
    // clang-format off
    const std::map<int, QStringList> gates{
        {1, {"frmprincipal/FICHAS"}}, {2, {"frmfichas/EMPLEADOS"}},
        {3, {"frmprincipal/PROVEEDORES", "frmfichas/PROVEEDORES"}},
        {4, {"frmprincipal/INVENTARIO", "frmfichas/INVENTARIO"}},
        {5, {"frminventario/CALZADO"}}, {6, {"frminventario/TEXTIL"}}, {7, {"frminventario/COMPLEMENT."}},
        {8, {"frminventario/TRASPASOS"}}, {9, {"frminventario/LIMPIAR"}},
        {10, {"frmprincipal/COMPRAS"}}, {11, {"frmprincipal/COMPRAS", "frmtipcompras/COMPRAS"}},
        {12, {"frmprincipal/PAGOS", "frmtipcompras/PAGOS"}},
        {13, {"frmprincipal/VENTAS"}}, {14, {"frmprincipal/VENTAS", "frmtipventas/VENTAS"}},
        {15, {"frmprincipal/COBROS", "frmtipventas/COBROS"}},
        {16, {"frmprincipal/LISTADOS"}}, {17, {"frmlistados/INVENTARIO"}},
        {18, {"frminvent/CALZADO"}}, {19, {"frminvent/TEXTIL"}}, {20, {"frminvent/COMPLEMENT."}},
        {21, {"frmlistados/PROVEEDORES"}}, {22, {"frmlistados/EMPLEADOS"}}, {23, {"frmlistados/TICKETS"}},
        {24, {"frmlistados/FACTURAS"}},
        {25, {"frmprincipal/INFORMACION"}}, {26, {"frminfor/EMPRESA"}},
        {27, {"frmprincipal/GANANCIAS", "frminfor/GANANCIAS"}},
        {28, {"frmprincipal/GASTOS", "frminfor/GASTOS"}}, {29, {"frminfor/TRASPASOS"}},
        {30, {"frmprincipal/UTILIDADES"}}, {31, {"frmutilidades/BASE DATOS"}}, {32, {"frmbase/REGENERAR"}},
        {33, {"frmbase/BACKUP"}}, {34, {"frmutilidades/MAESTROS"}}, {35, {"frmmaestros/TIENDAS"}},
        {36, {"frmmaestros/BANCOS"}}, {37, {"frmmaestros/F. PAGO"}}, {38, {"frmutilidades/CONFIGURAR"}},
        {39, {"frmconfig/FICHAS"}}, {40, {"frmfichasv/EMPLEADOS"}}, {41, {"frmfichasv/PROVEEDORES"}},
        {42, {"frmfichasv/INVENTARIO"}}, {43, {"frminvconf/FAMILIAS"}}, {44, {"frminvconf/TEMPORADAS"}},
        {45, {"frminvconf/COLORES"}}, {46, {"frminvconf/EXISTENCIAS"}}, {47, {"frminvconf/PRECIOS"}},
        {48, {"frmconfig/I.V.A."}}, {49, {"frmconfig/IMPRESORAS"}}, {50, {"frminvconf/MARCAS"}},
        {51, {"frminvconf/NUMERACION"}}, {52, {"frminvconf/TALLAJE"}}, {53, {"frmconfig/VENTAS"}},
        {54, {"frminvconf/ETIQUETAS"}},
    };
    // clang-format on
    // Withholding one class of numbers modulo 7, and then modulo 8, at a time: two rights fall into the same
    // classes only if they are 56 apart, so this pins every button to its own right in 15 logins.
    for (const int modulus : {7, 8}) {
        for (int remainder = 0; remainder < modulus; ++remainder) {
            Rights rights = Rights::all();
            QStringList expected;
            for (const auto& [number, buttons] : gates) {
                if (number % modulus == remainder) {
                    rights.set(Right(number), false);
                    expected << buttons;
                }
            }
            logInWith(rights);
            auto* window = dynamic_cast<FrmPrincipal*>(user.window());
            ASSERT_TRUE(window);
            QStringList greyed = greyedButtons();
            for (int panel = int(Destination::PanelFichas); panel <= int(Destination::PanelAyuda); ++panel) {
                user.open([window, panel] { window->navigator().open(Destination(panel), window); });
                greyed << greyedButtons();
                // Two panels open their parent again as they close.
                while (user.screen() != "frmprincipal")
                    user.key(Qt::Key_Escape);
            }
            expected.sort();
            greyed.sort();
            EXPECT_EQ(greyed, expected) << modulus << " " << remainder;
        }
    }
}

TEST_F(MainWindow, EveryDestinationHasItsScreen)
{
    const Navigator navigator(context, wireScreens(context));
    for (int each = 0; each <= int(Destination::AcercaDe); ++each)
        EXPECT_TRUE(navigator.offers(Destination(each))) << each;
}

TEST_F(MainWindow, FewRightsLeaveFewButtonsAlsoAfterAPanel)
{
    logInWith({Ventas, Venta, Proveedores});
    const QStringList buttons = user.enabledButtons();
    EXPECT_THAT(buttons, ElementsAre("AYUDA", "CALCULADORA", "CALENDARIO", "CAMBIO DE USUARIO", "NAVEGADOR",
                                     "SALIR", "Tarvelo Software", "VENTAS"));
    EXPECT_THAT(enabledPictures(), ElementsAre("VENTAS", "PROVEEDORES"));

    user.type("cv");
    EXPECT_THAT(user.enabledButtons(), ElementsAre("VENTAS", "VOLVER"));
    user.type("v");
    user.press("PROVEEDORES");
    user.acknowledge();
    EXPECT_EQ(user.enabledButtons(), buttons);
}

TEST_F(MainWindow, AltBelongsToTheMenuAndF1ToTheHelp)
{
    logInWith(Rights::all());
    user.key(Qt::Key_F1);
    user.acknowledge();
    user.key(Qt::Key_V, Qt::AltModifier);
    user.key(Qt::Key_C);
    user.acknowledge();
    EXPECT_THAT(opened, ElementsAre(Destination::Ayuda, Destination::Cobros));
}

TEST_F(MainWindow, ModelessPanelHoldsTheOtherButtonsUntilTheWindowComesForward)
{
    logInWith(Rights::all());
    const QStringList buttons = user.enabledButtons();
    user.press("FICHAS");
    EXPECT_EQ(user.screen(), "frmfichas");
    EXPECT_THAT(enabledBehind("frmprincipal"), ElementsAre("FICHAS", "Tarvelo Software"));

    const auto veiled = [] {
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            const QWidget* veil =
                window->objectName() == "frmprincipal" ? window->findChild<QWidget*>("veil") : nullptr;
            if (veil && veil->isVisible())
                return true;
        }
        return false;
    };
    EXPECT_TRUE(veiled());

    // A click on the window past the panel gives the buttons and tools back, and lifts the veil; the
    // panel stays open.
    user.turnTo("frmprincipal");
    EXPECT_EQ(user.enabledButtons(), buttons);
    EXPECT_FALSE(veiled());
    user.press("FICHAS");
    EXPECT_THAT(enabledBehind("frmprincipal"), ElementsAre("FICHAS", "Tarvelo Software"));
    EXPECT_TRUE(veiled());
    user.press("VOLVER");
    EXPECT_EQ(user.screen(), "frmprincipal");
    EXPECT_EQ(user.enabledButtons(), buttons);
}

TEST_F(MainWindow, AClickThatBringsTheWindowForwardKeepsTheButtonsOfWhatItOpened)
{
    logInWith(Rights::all());
    const QStringList buttons = user.enabledButtons();
    user.press("FICHAS");
    QWidget* main = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "frmprincipal")
            main = window;
    }
    ASSERT_TRUE(main);
    QAbstractButton* gastos = nullptr;
    for (QAbstractButton* area : main->findChildren<QAbstractButton*>()) {
        if (!area->accessibleDescription().isEmpty() && area->toolTip() == "GASTOS")
            gastos = area;
    }
    ASSERT_TRUE(gastos);
    // One click on the window behind the panel both brings it forward and presses a picture there; the
    // window system makes the panel that this opens active only a round trip later.
    user.open([main, gastos] {
        QApplication::setActiveWindow(main);
        gastos->click();
        QCoreApplication::sendPostedEvents();
    });
    user.turnTo("frmgastos");
    EXPECT_THAT(enabledBehind("frmprincipal"), ElementsAre("COMPRAS", "Tarvelo Software"));
    user.turnTo("frmprincipal");
    EXPECT_EQ(user.enabledButtons(), buttons);
}

TEST_F(MainWindow, ButtonsComeBackAfterAScreenOpenedBesideAPanel)
{
    logInWith(Rights::all());
    const QStringList buttons = user.enabledButtons();
    user.press("FICHAS");
    user.turnTo("frmprincipal");
    user.press("COBROS");
    user.acknowledge();
    user.turnTo("frmprincipal");
    EXPECT_EQ(user.enabledButtons(), buttons);

    // The same for a screen from the menu bar, which the held buttons leave usable.
    user.press("FICHAS");
    user.turnTo("frmprincipal");
    user.menu({"Ventas", "Cobros"});
    user.acknowledge();
    user.turnTo("frmprincipal");
    EXPECT_EQ(user.enabledButtons(), buttons);
}

TEST_F(MainWindow, PanelsReplaceEachOtherAndComeBack)
{
    logInWith(Rights::all());
    const std::pair<QString, QString> walk[] = {
        {"UTILIDADES", "frmutilidades"}, {"BASE DATOS", "frmbase"},   {"VOLVER", "frmutilidades"},
        {"CONFIGURAR", "frmconfig"},     {"FICHAS", "frmfichasv"},    {"INVENTARIO", "frminvconf"},
        {"MARCAS", "frmmarcas"},         {"VOLVER", "frminvconf"},    {"VOLVER", "frmfichasv"},
        {"VOLVER", "frmconfig"},         {"VOLVER", "frmutilidades"}, {"MAESTROS", "frmmaestros"},
        {"VOLVER", "frmutilidades"},     {"VOLVER", "frmprincipal"},  {"INFORMACION", "frminfor"},
        {"GANANCIAS", "frmganancias"},
    };
    for (const auto& [button, screen] : walk) {
        user.press(button);
        ASSERT_EQ(user.screen(), screen);
    }
    user.press("PRODUCTOS");
    user.acknowledge();
    EXPECT_EQ(user.screen(), "frmprincipal");
    EXPECT_TRUE(user.isEnabled("SALIR"));
}

TEST_F(MainWindow, ModelessPanelOutlivesTheModalOneBeneath)
{
    logInWith(Rights::all());
    user.press("UTILIDADES");
    user.press("MAESTROS");
    user.press("TIENDAS");
    user.acknowledge();
    EXPECT_EQ(user.screen(), "frmmaestros");
    user.turnTo("frmutilidades");
    user.press("VOLVER");
    user.press("BANCOS");
    user.acknowledge();
    EXPECT_THAT(opened, ElementsAre(Destination::Tiendas, Destination::Bancos));
}

TEST_F(MainWindow, RegenerarOnlyRemindsOnce)
{
    const Message reminder =
        information("PARA QUE LA BASE DE DATOS SE REGENERE CORRECTAMENTE SALGA DEL PROGRAMA");
    logInWith(Rights::all());
    user.type("ubr");
    EXPECT_EQ(user.acknowledge(), reminder);
    user.type("av");
    user.menu({"Utilidades", "Base de Datos", "Regenerar"});
    EXPECT_EQ(user.acknowledge(), reminder);

    // Later activations past an open panel remind of nothing.
    user.press("FICHAS");
    user.turnTo("frmprincipal");
    EXPECT_FALSE(user.message());
}

TEST_F(MainWindow, OnlyADependienteGoesStraightToTheProfitBySales)
{
    logInWith(Rights::all(), "DEPENDIENTA");
    user.press("GANANCIAS");
    EXPECT_EQ(user.screen(), "frmganancias");
    logInWith(Rights::all(), "DEPENDIENTE");
    user.press("GANANCIAS");
    user.acknowledge();
    EXPECT_THAT(opened, ElementsAre(Destination::GananciasPorVentas));
}

} // namespace tarvelo
