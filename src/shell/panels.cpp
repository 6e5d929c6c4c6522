#include "shell/panels.h"

#include "ui/choice_panel.h"

#include <QApplication>

namespace tarvelo {
namespace {

using enum Destination;

enum Modality { Modal, Modeless };

/// What a button does with its own panel.
enum Then { Stay, CloseFirst, CloseAfterwards, CloseAndRemind };

struct Entry {
    Face face;
    Destination destination;
    Then then = Stay;
};

std::vector<Entry> kinds(Destination calzado, Destination textil, Destination complementos)
{
    return {{faces::Calzado, calzado}, {faces::Textil, textil}, {faces::Complementos, complementos}};
}

void tellToLeaveTheProgram(QWidget* parent)
{
    inform(parent, "PARA QUE LA BASE DE DATOS SE REGENERE CORRECTAMENTE SALGA DEL PROGRAMA");
}

} // namespace

struct Navigator::Panel {
    Destination destination;
    PanelText text;
    Modality modality;
    std::vector<Entry> entries;
    /// The panel that this one replaced, which its VOLVER opens again.
    std::optional<Destination> back;
};

std::vector<Navigator::Panel> Navigator::panels()
{
    // clang-format off
    return {
        {PanelFichas, {"frmfichas", "FICHAS"}, Modeless, {
            {{"&EMPLEADOS", "people"}, Empleados},
            {{"&PROVEEDORES", "truck"}, Proveedores},
            {{"&INVENTARIO", "boxes"}, PanelInventario}}},
        {PanelInventario, {"frminventario", "INVENTARIO"}, Modal, {
            {faces::Calzado, Calzado},
            {faces::Textil, Textil},
            {faces::Complementos, Complementos},
            {{"T&RASPASOS", "arrow-left-right"}, Traspasos},
            {{"&LIMPIAR", "eraser", "LIMPIAR INVENTARIO"}, Limpiar}}},
        {PanelCompras, {"frmtipcompras", "COMPRAS"}, Modal, {
            {{"&COMPRAS", "cart3"}, Compra},
            {{"&PAGOS", "wallet2"}, Pagos}}},
        {PanelVentas, {"frmtipventas", "VENTAS"}, Modal, {
            {{"V&ENTAS", "bag-check"}, Venta},
            {{"&COBROS", "cash-stack"}, Cobros}}},
        {PanelInformacion, {"frminfor", "INFORMACION"}, Modal, {
            {{"&EMPRESA", "building"}, Empresa},
            {{"&GANANCIAS", "graph-up-arrow"}, PanelGanancias, CloseFirst},
            {{"G&ASTOS", "graph-down-arrow"}, PanelGastos},
            {{"T&RASPASOS", "arrow-left-right"}, ListadoTraspasos}}},
        {PanelGanancias, {"frmganancias", "GANANCIAS"}, Modeless, {
            {{"&PRODUCTOS", "boxes"}, GananciasPorProductos, CloseAfterwards},
            {{"V&ENTAS", "bag-check"}, GananciasPorVentas, CloseAfterwards}}},
        {PanelGastos, {"frmgastos", "GASTOS"}, Modeless, {
            {{"&PRODUCTOS", "boxes"}, GastosPorProductos, CloseAfterwards},
            {{"&COMPRAS", "cart3"}, GastosPorCompras, CloseAfterwards}}},
        {PanelListados, {"frmlistados", "LISTADOS"}, Modal, {
            {{"&EMPLEADOS", "people"}, ListadoEmpleados},
            {{"&PROVEEDORES", "truck"}, ListadoProveedores},
            {{"&INVENTARIO", "boxes"}, PanelListadosInventario},
            {{"&TICKETS", "receipt"}, ListadoTickets},
            {{"&FACTURAS", "file-earmark-text"}, ListadoFacturas}}},
        {PanelListadosInventario, {"frminvent", "LISTADOS DE INVENTARIO"}, Modal,
            kinds(ListadoCalzado, ListadoTextil, ListadoComplementos)},
        {PanelUtilidades, {"frmutilidades", "UTILIDADES"}, Modal, {
            {{"&BASE DATOS", "database", "BASE DE DATOS"}, PanelBaseDeDatos, CloseFirst},
            {{"&MAESTROS", "journals"}, PanelMaestros},
            {{"&CONFIGURAR", "gear"}, PanelConfigurar}}},
        {PanelBaseDeDatos, {"frmbase", "BASE DE DATOS"}, Modeless, {
            {{"&REGENERAR", "arrow-repeat", "REGENERAR INDICES"}, Regenerar, CloseAndRemind},
            {{"&BACKUP", "database-down", "COPIA DE SEGURIDAD"}, Backup}},
            PanelUtilidades},
        {PanelMaestros, {"frmmaestros", "MAESTROS"}, Modeless, {
            {{"&TIENDAS", "shop"}, Tiendas},
            {{"&BANCOS", "bank"}, Bancos},
            {{"&F. PAGO", "credit-card", "FORMA DE PAGO"}, FormasDePago}}},
        {PanelConfigurar, {"frmconfig", "CONFIGURAR"}, Modeless, {
            {{"&FICHAS", "person-vcard"}, PanelConfigurarFichas, CloseFirst},
            {{"&I.V.A.", "percent"}, Ivas},
            {{"I&MPRESORAS", "printer"}, Impresoras},
            {{"V&ENTAS", "bag-check"}, ConfigurarVentas}}},
        {PanelConfigurarFichas, {"frmfichasv", "CONFIGURAR FICHAS"}, Modeless, {
            {{"&EMPLEADOS", "person-lock", "TIPO DE EMPLEADOS"}, TiposDeEmpleado},
            {{"&PROVEEDORES", "truck", "TIPO DE PROVEEDORES"}, TiposDeProveedor},
            {{"&INVENTARIO", "boxes"}, PanelConfigurarInventario}},
            PanelConfigurar},
        {PanelConfigurarInventario, {"frminvconf", "CONFIGURAR INVENTARIO"}, Modeless, {
            {{"&NUMERACION", "123"}, Numeracion},
            {{"T&ALLAJE", "rulers"}, Tallaje},
            {{"&MARCAS", "award"}, PanelMarcas},
            {{"&FAMILIAS", "diagram-3"}, PanelFamilias},
            {{"&TEMPORADAS", "sun"}, Temporadas},
            {{"&COLORES", "palette"}, Colores},
            {{"&EXISTENCIAS", "box-seam", "EXISTENCIAS MINIMAS"}, Existencias},
            {{"&PRECIOS", "currency-euro", "PRECIOS INVENTARIO"}, Precios},
            {{"&ETIQUETAS", "upc"}, PanelEtiquetas}}},
        {PanelMarcas, {"frmmarcas", "CONFIGURAR MARCAS"}, Modal,
            kinds(MarcasCalzado, MarcasTextil, MarcasComplementos)},
        {PanelFamilias, {"frmfamilias", "CONFIGURAR FAMILIAS"}, Modal,
            kinds(FamiliasCalzado, FamiliasTextil, FamiliasComplementos)},
        {PanelEtiquetas, {"frmetiquetasc", "CONFIGURAR ETIQUETAS"}, Modal,
            kinds(EtiquetasCalzado, EtiquetasTextil, EtiquetasComplementos)},
        {PanelAyuda, {"frmayuda", "AYUDA"}, Modal, {
            {{"&AYUDA", "life-preserver"}, Ayuda},
            {{"A&CERCA DE", "info-circle"}, AcercaDe}}},
    };
    // clang-format on
}

Navigator::Navigator(Context& context, Destinations screens)
    : m_context(context), m_destinations(std::move(screens))
{
    m_destinations.add(Regenerar, tellToLeaveTheProgram);
    for (const Panel& panel : panels())
        m_destinations.add(panel.destination,
                           [this, panel](QWidget* parent, SetupMode mode) { show(panel, parent, mode); });
}

void Navigator::open(Destination destination, QWidget* parent, SetupMode mode) const
{
    m_destinations.open(destination, parent, mode);
}

void Navigator::remindOfRegeneration(QWidget* parent)
{
    if (std::exchange(m_reminderDue, false))
        tellToLeaveTheProgram(parent);
}

void Navigator::show(const Panel& panel, QWidget* parent, SetupMode mode)
{
    std::vector<Choice> choices;
    for (const Entry& entry : panel.entries) {
        const auto follow = [this, entry, mode](ChoicePanel& shown) {
            if (entry.then == CloseFirst || entry.then == CloseAndRemind)
                shown.accept();
            if (entry.then == CloseAndRemind)
                m_reminderDue = true;
            else
                open(entry.destination, entry.then == CloseFirst ? shown.parentWidget() : &shown, mode);
            if (entry.then == CloseAfterwards)
                shown.accept();
        };
        choices.push_back({entry.face, follow, offers(entry.destination)});
    }
    if (panel.modality == Modal) {
        ChoicePanel(parent, panel.text, choices).exec();
        return;
    }

    // Asked for again, a panel comes to the front instead of piling up.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* earlier = qobject_cast<Screen*>(window);
            earlier && earlier->isVisible() && earlier->objectName() == panel.text.name)
            earlier->accept();
    }
    auto* shown = new ChoicePanel(parent, panel.text, choices);
    if (panel.back) {
        QObject::connect(shown, &QDialog::rejected, shown, [this, shown, back = *panel.back] {
            QWidget* opener = shown->parentWidget();
            const auto reopen = [=, this] {
                if (opener->isVisible())
                    open(back, opener);
            };
            QMetaObject::invokeMethod(opener, reopen, Qt::QueuedConnection);
        });
    }
    shown->showModeless();
}

} // namespace tarvelo
