#include "programas/wiring.h"

#include "labels/label_setup.h"
#include "shell/contacts.h"
#include "shell/screens.h"
#include "ui/calendario.h"

namespace tarvelo {

Destinations wireScreens(Context& context)
{
    using enum Destination;
    Destinations to;

    // Staff

    // Master files

    // Articles

    // Labels and inventory
    const auto labelSetup = [&context](Kind kind) {
        return
            [&context, kind](QWidget* parent, SetupMode mode) { setUpLabels(context, parent, kind, mode); };
    };
    to.add(EtiquetasCalzado, labelSetup(Kind::Calzado));
    to.add(EtiquetasTextil, labelSetup(Kind::Textil));
    to.add(EtiquetasComplementos, labelSetup(Kind::Complementos));

    // Sales

    // Purchases

    // Transfers

    // Analyses

    // Settings and maintenance
    to.add(Destination::Empresa,
           [&](QWidget* parent, SetupMode mode) { editCompany(context, parent, mode); });
    to.add(ConfigurarVentas,
           [&](QWidget* parent, SetupMode mode) { editTillSettings(context, parent, mode); });
    to.add(Impresoras, [&](QWidget* parent, SetupMode mode) { editPrinters(context, parent, mode); });
    to.add(Existencias, [&](QWidget* parent, SetupMode mode) { editMinimumStock(context, parent, mode); });
    to.add(Precios, [&](QWidget* parent) { editPriceTier(context, parent); });
    to.add(Backup, [&](QWidget* parent) { editBackup(context, parent); });
    to.add(Limpiar, [&](QWidget* parent) { cleanUpStock(context, parent); });

    // Desk tools
    to.add(Ayuda, [&](QWidget* parent) { showHelp(context, parent); });
    to.add(AcercaDe, [&](QWidget* parent) { showAbout(context, parent); });
    to.add(Calculadora, [&](QWidget*) { context.desktop.startCalculator(); });
    to.add(Navegador, [&](QWidget*) { context.desktop.open(QUrl(contacts::SearchPage)); });
    to.add(Calendario, [&](QWidget* parent) { calendarios(context, parent); });

    return to;
}

} // namespace tarvelo
