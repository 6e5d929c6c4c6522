/*
 * Photographs the program's frame and its general screens: login, main window, settings, panels,
 * help, first-run setup and calendar. Most of it is one loop over a list of destinations; the
 * screens that need a message acknowledged, contacts or first-run mode are driven by hand around
 * it. The steps close what they open, so that the next picture starts from a known state.
 */
#include "gallery/gallery.h"
#include "shell/frmcontrasena.h"
#include "shell/screens.h"
#include "ui/calendario.h"

namespace tarvelo {

void tourShell(Gallery& gallery)
{
    using enum Destination;
    Driver& user = gallery.user;

    user.open([&] { askLogin(gallery.context, nullptr); });
    user.type("ADMIN");
    gallery.shoot();
    user.press("ACCESO");
    gallery.shoot();
    // ACCESO was pressed with a name and no password, and the message it brings must go before
    // SALIR can be pressed.
    user.acknowledge();
    user.press("SALIR");

    // The callback opens nothing, so the picture shows what gallery.open itself puts up.
    gallery.open([](QWidget*) {});
    gallery.shoot();
    user.press("SALIR");
    gallery.shoot();
    // Declines the question that SALIR raised.
    user.press("NO");

    std::vector<Destination> screens{Destination::Empresa,
                                     ConfigurarVentas,
                                     Impresoras,
                                     Existencias,
                                     Precios,
                                     Backup,
                                     Limpiar,
                                     Calendario,
                                     Ayuda,
                                     AcercaDe};
    // Walks the enum by value, so the panels must stay contiguous from PanelFichas to PanelAyuda.
    // A value added between the two gets its picture without a change here.
    for (int panel = int(PanelFichas); panel <= int(PanelAyuda); ++panel)
        screens.push_back(Destination(panel));
    for (const Destination destination : screens) {
        gallery.go(destination);
        // Not every screen in the list has this button.
        if (user.isShown("MODIFICAR"))
            user.press("MODIFICAR");
        gallery.shoot();
        user.closeAll();
    }

    // The help as a build that gives its contacts shows it.
    const Contacts contacts{.phone = "981 000 111",
                            .secondPhone = "981 000 222",
                            .fax = "981 000 333",
                            .email = "ayuda@zapateria.example",
                            .site = QUrl("https://zapateria.example/")};
    gallery.open([&](QWidget* parent) { showHelp(gallery.context, parent, contacts); });
    gallery.shoot("contactos");
    user.closeAll();
    gallery.open([&](QWidget* parent) { showAbout(gallery.context, parent, contacts); });
    gallery.shoot("contactos");
    user.closeAll();

    for (const Destination sizes : {Numeracion, Tallaje}) {
        gallery.go(sizes, SetupMode::FirstRun);
        // In first-run mode a message stands before the size screens and has to go before the
        // picture.
        user.acknowledge();
        gallery.shoot();
        user.press("CANCELAR");
    }

    gallery.go(Impresoras, SetupMode::FirstRun);
    user.press("TICKETS");
    gallery.shoot();
    user.closeAll();

    gallery.open([](QWidget*) {});
    // The date field is looked up when the lambda is made, while the main window is on top and
    // before the calendar opens.
    user.open([&gallery, date = user.control("Fecha :")] { calendario(gallery.context, date); });
    gallery.shoot();
    user.press("SALIR");

    gallery.go(Limpiar);
    user.press("COMPLEMENT.");
    gallery.shoot();
}

} // namespace tarvelo
