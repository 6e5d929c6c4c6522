/*
 * Builds the table that ties each destination of the shell to the function that opens its screen.
 * Nothing opens while the table is built: it stores lambdas, and a screen comes up when its lambda
 * is called with a parent widget, and for some with a SetupMode too. They all work on the one
 * Context passed in, which holds the store, the desktop and the login. serveLogins() builds a new
 * table for each login and hands it to the main window, so the Context has to outlive that window.
 */
#include "programas/wiring.h"

#include "analysis/analyses.h"
#include "articles/article_screen.h"
#include "inventory/frmlisinv.h"
#include "labels/label_setup.h"
#include "masters/frmbanco.h"
#include "masters/frmivas.h"
#include "masters/frmproveedor.h"
#include "masters/name_screens.h"
#include "masters/size_screens.h"
#include "masters/supplier_prints.h"
#include "pos/frmcontrol.h"
#include "pos/frmtickets.h"
#include "pos/frmventa.h"
#include "purchases/frmcompra.h"
#include "purchases/invoice_lists.h"
#include "shell/contacts.h"
#include "shell/screens.h"
#include "staff/employee_list.h"
#include "staff/frmempleados.h"
#include "staff/frmusuarios.h"
#include "transfers/frmtranspasos.h"
#include "ui/calendario.h"
#include "ui/links.h"
#include "ui/messages.h"

namespace tarvelo {

// The `[&]` lambdas refer to the caller's Context, not to a copy, so they see the login and the
// settings as they are when a screen is opened. That object must live as long as the returned
// table.
Destinations wireScreens(Context& context)
{
    using enum Destination;
    // Filled below and returned by value. No lambda uses it, so none is left pointing at this
    // local when the function ends.
    Destinations to;

    // Staff
    to.add(Empleados, [&](QWidget* parent, SetupMode mode) { maintainEmployees(context, parent, mode); });
    // A lambda without a SetupMode parameter belongs to a screen that works alike on the first run
    // and later; add() takes both shapes.
    to.add(TiposDeEmpleado, [&](QWidget* parent) { maintainEmployeeTypes(context, parent); });
    to.add(ListadoEmpleados, [&](QWidget* parent) { printEmployeeList(context, parent); });

    // Master files
    to.add(Proveedores, [&](QWidget* parent) { maintainSuppliers(context, parent); });
    to.add(ListadoProveedores, [&](QWidget* parent) { printSupplierList(context, parent); });
    to.add(TiposDeProveedor, [&](QWidget* parent) { maintainSupplierTypes(context, parent); });
    to.add(Tiendas, [&](QWidget* parent) { maintainShops(context, parent); });
    to.add(Bancos, [&](QWidget* parent) { maintainBanks(context, parent); });
    to.add(FormasDePago, [&](QWidget* parent) { maintainPaymentForms(context, parent); });
    to.add(Ivas, [&](QWidget* parent) { maintainVatRates(context, parent); });
    to.add(Colores, [&](QWidget* parent) { maintainColours(context, parent); });
    to.add(Temporadas, [&](QWidget* parent) { maintainSeasons(context, parent); });
    // One function serves the three kinds of article, and the Kind fixed here is all that tells
    // these destinations apart. A wrong Kind would still compile and would open the screen on
    // another kind's brands.
    to.add(MarcasCalzado, [&](QWidget* parent) { maintainBrands(context, parent, Kind::Calzado); });
    to.add(MarcasTextil, [&](QWidget* parent) { maintainBrands(context, parent, Kind::Textil); });
    to.add(MarcasComplementos, [&](QWidget* parent) { maintainBrands(context, parent, Kind::Complementos); });
    to.add(FamiliasCalzado, [&](QWidget* parent) { maintainFamilies(context, parent, Kind::Calzado); });
    to.add(FamiliasTextil, [&](QWidget* parent) { maintainFamilies(context, parent, Kind::Textil); });
    to.add(FamiliasComplementos,
           [&](QWidget* parent) { maintainFamilies(context, parent, Kind::Complementos); });

    // Articles
    to.add(Calzado, [&](QWidget* parent) { maintainArticles(context, parent, Kind::Calzado); });
    to.add(Textil, [&](QWidget* parent) { maintainArticles(context, parent, Kind::Textil); });
    to.add(Complementos, [&](QWidget* parent) { maintainArticles(context, parent, Kind::Complementos); });

    // Labels and inventory
    const auto labelSetup = [&context](Kind kind) {
        // `kind` is captured by value because it is a parameter of labelSetup and is gone once
        // that returns, while the inner lambda lives on in the table. A reference would dangle.
        // `context` can be captured by reference, since it names the caller's object.
        return
            [&context, kind](QWidget* parent, SetupMode mode) { setUpLabels(context, parent, kind, mode); };
    };
    to.add(EtiquetasCalzado, labelSetup(Kind::Calzado));
    to.add(EtiquetasTextil, labelSetup(Kind::Textil));
    to.add(EtiquetasComplementos, labelSetup(Kind::Complementos));
    to.add(ListadoCalzado, [&](QWidget* parent) { listInventory(context, parent, Kind::Calzado); });
    to.add(ListadoTextil, [&](QWidget* parent) { listInventory(context, parent, Kind::Textil); });
    to.add(ListadoComplementos, [&](QWidget* parent) { listInventory(context, parent, Kind::Complementos); });

    // Sales
    to.add(Venta, [&](QWidget* parent) { openTill(context, parent); });
    to.add(Cobros, [&](QWidget* parent) { showCollections(context, parent); });
    to.add(ListadoTickets, [&](QWidget* parent) { showTicketListing(context, parent); });

    // Purchases
    to.add(Compra, [&](QWidget* parent) { maintainPurchases(context, parent); });
    to.add(Pagos, [&](QWidget* parent) { showPayables(context, parent); });
    to.add(ListadoFacturas, [&](QWidget* parent) { showSupplierInvoices(context, parent); });

    // Transfers
    to.add(Traspasos, [&](QWidget* parent) { openTransfers(context, parent); });

    // Analyses
    to.add(GananciasPorVentas, [&](QWidget* parent) { frmgananciasv(context, parent); });
    to.add(GananciasPorProductos, [&](QWidget* parent) { frmgananciasp(context, parent); });
    to.add(GastosPorCompras, [&](QWidget* parent) { frmgastosv(context, parent); });
    to.add(GastosPorProductos, [&](QWidget* parent) { frmgastosp(context, parent); });
    to.add(ListadoTraspasos, [&](QWidget* parent) { frmtranspasosv(context, parent); });

    // Settings and maintenance
    to.add(Destination::Empresa,
           [&](QWidget* parent, SetupMode mode) { editCompany(context, parent, mode); });
    // The mode reaches these screens from the main window. serveLogins() gives FirstRun to the
    // first window at most, and every later login of the same run gets Normal.
    to.add(ConfigurarVentas,
           [&](QWidget* parent, SetupMode mode) { editTillSettings(context, parent, mode); });
    to.add(Impresoras, [&](QWidget* parent, SetupMode mode) { editPrinters(context, parent, mode); });
    to.add(Existencias, [&](QWidget* parent, SetupMode mode) { editMinimumStock(context, parent, mode); });
    to.add(Numeracion, [&](QWidget* parent, SetupMode mode) { editFootwearSizes(context, parent, mode); });
    to.add(Tallaje, [&](QWidget* parent, SetupMode mode) { editTextileSizes(context, parent, mode); });
    to.add(Precios, [&](QWidget* parent) { editPriceTier(context, parent); });
    to.add(Backup, [&](QWidget* parent) { editBackup(context, parent); });
    to.add(Limpiar, [&](QWidget* parent) { cleanUpStock(context, parent); });

    // Desk tools
    to.add(Ayuda, [&](QWidget* parent) { showHelp(context, parent, Contacts::ofThisBuild()); });
    to.add(AcercaDe, [&](QWidget* parent) { showAbout(context, parent, Contacts::ofThisBuild()); });
    // The one destination here that opens no screen of its own on success: the desktop starts the
    // calculator, and the user gets a message only when that returns false.
    to.add(Calculadora, [&](QWidget* parent) {
        if (!context.desktop.startCalculator())
            inform(parent, "No se encuentra la calculadora");
    });
    // The search page goes through pageOrGuide() at the moment of the click, and the result is
    // opened through the desktop with `parent` as the window behind it.
    to.add(Navegador, [&](QWidget* parent) {
        openLink(context.desktop, parent, pageOrGuide(Contacts::ofThisBuild().searchPage));
    });
    to.add(Calendario, [&](QWidget* parent) { calendarios(context, parent); });

    return to;
}

} // namespace tarvelo
