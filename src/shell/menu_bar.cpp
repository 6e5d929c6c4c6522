#include "shell/menu_bar.h"

#include <QMenuBar>

namespace tarvelo {
namespace {

using enum Destination;

/// An entry with a list of its own is gated like the panel that offers the same screens.
struct Entry {
    const char* prompt;
    const char* icon;
    std::optional<Destination> destination;
    std::vector<Entry> list;
};

std::vector<Entry> kinds(Destination calzado, Destination textil, Destination complementos)
{
    return {{"&Calzado", "shoe", calzado},
            {"&Textil", "shirt", textil},
            {"C&omplementos", "scarf", complementos}};
}

std::vector<Entry> pads()
{
    // clang-format off
    return {
        {" &Fichas", {}, PanelFichas, {
            {" &Empleados", "people", Empleados},
            {" &Proveedores", "truck", Proveedores},
            {"&Inventario", "boxes", PanelInventario, {
                {"&Calzado", "shoe", Calzado},
                {"&Textil", "shirt", Textil},
                {"C&omplementos", "scarf", Complementos},
                {"T&raspasos", "arrow-left-right", Traspasos},
                {"&Limpiar", "eraser", Limpiar}}}}},
        {" &Compras", {}, PanelCompras, {
            {" &Compras", "cart3", Compra},
            {"&Pagos", "wallet2", Pagos}}},
        {" &Ventas", {}, PanelVentas, {
            {"&Ventas", "bag-check", Venta},
            {"&Cobros", "cash-stack", Cobros}}},
        {" &Información", {}, PanelInformacion, {
            {" &Empresa", "building", Empresa},
            {" &Ganancias", "graph-up-arrow", PanelGanancias},
            {"G&astos", "graph-down-arrow", PanelGastos},
            {"&Traspasos", "arrow-left-right", ListadoTraspasos}}},
        {" &Listados", {}, PanelListados, {
            {"&Empleados", "people", ListadoEmpleados},
            {"&Proveedores", "truck", ListadoProveedores},
            {"&Inventario", "boxes", PanelListadosInventario,
                kinds(ListadoCalzado, ListadoTextil, ListadoComplementos)},
            {"&Tickets", "receipt", ListadoTickets},
            {"&Facturas", "file-earmark-text", ListadoFacturas}}},
        {" &Utilidades", {}, PanelUtilidades, {
            {"&Base de Datos", "database", PanelBaseDeDatos, {
                {"&Regenerar", "arrow-repeat", Regenerar},
                {"&Backup", "database-down", Backup}}},
            {"&Maestros", "journals", PanelMaestros, {
                {"&Tiendas", "shop", Tiendas},
                {"&Bancos", "bank", Bancos},
                {"&Formas de Pago", "credit-card", FormasDePago}}},
            {"&Configurar", "gear", PanelConfigurar, {
                {"&Fichas", "person-vcard", PanelConfigurarFichas, {
                    {"&Empleados", "person-lock", TiposDeEmpleado},
                    {"&Proveedores", "truck", TiposDeProveedor},
                    {"&Inventario", "boxes", PanelConfigurarInventario, {
                        {"&Numeración", "123", Numeracion},
                        {"T&allaje", "rulers", Tallaje},
                        {"&Marcas", "award", PanelMarcas,
                            kinds(MarcasCalzado, MarcasTextil, MarcasComplementos)},
                        {"&Familias", "diagram-3", PanelFamilias,
                            kinds(FamiliasCalzado, FamiliasTextil, FamiliasComplementos)},
                        {"&Temporadas", "sun", Temporadas},
                        {"&Colores", "palette", Colores},
                        {"&Existencias", "box-seam", Existencias},
                        {"&Precios", "currency-euro", Precios},
                        {"Et&iquetas", "upc", PanelEtiquetas,
                            kinds(EtiquetasCalzado, EtiquetasTextil, EtiquetasComplementos)}}}}},
                {"&I.V.A.", "percent", Ivas},
                {"&Ventas", "bag-check", ConfigurarVentas},
                {"I&mpresoras", "printer", Impresoras}}}}},
        {" &Ayuda", {}, {}, {
            {" A&cerca De", "info-circle", AcercaDe},
            {" &Ayuda", "life-preserver", Ayuda}}},
        {" &Otros", {}, {}, {
            {"&Calendario", "calendar3", Calendario},
            {" C&alculadora", "calculator", Calculadora},
            {" &Navegador", "globe2", Navegador}}},
    };
    // clang-format on
}

void fill(QWidget* menu, const std::vector<Entry>& entries, const Navigator& navigator,
          const std::function<void(Destination)>& go)
{
    for (const Entry& entry : entries) {
        QAction* action = nullptr;
        if (entry.list.empty()) {
            action = new QAction(menu);
            QObject::connect(action, &QAction::triggered, menu,
                             [go, destination = *entry.destination] { go(destination); });
        } else {
            auto* list = new QMenu(menu);
            fill(list, entry.list, navigator, go);
            action = list->menuAction();
        }
        action->setText(entry.prompt);
        action->setEnabled(!entry.destination || navigator.offers(*entry.destination));
        if (entry.icon)
            action->setIcon(theme::icon(entry.icon));
        if (entry.destination == Ayuda)
            action->setShortcut(Qt::Key_F1);
        menu->addAction(action);
    }
}

} // namespace

QMenuBar* makeMenuBar(const Navigator& navigator, const std::function<void(Destination)>& go)
{
    auto* bar = new QMenuBar;
    bar->setNativeMenuBar(false);
    fill(bar, pads(), navigator, go);
    return bar;
}

} // namespace tarvelo
