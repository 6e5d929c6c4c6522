#pragma once

#include "ui/settings_screen.h"

#include <functional>
#include <map>

namespace tarvelo {

/// Everywhere that the main window, the menu bar and the panels lead.
enum class Destination {
    // Navigation panels and choosers
    PanelFichas,
    PanelInventario,
    PanelCompras,
    PanelVentas,
    PanelInformacion,
    PanelGanancias,
    PanelGastos,
    PanelListados,
    PanelListadosInventario,
    PanelUtilidades,
    PanelBaseDeDatos,
    PanelMaestros,
    PanelConfigurar,
    PanelConfigurarFichas,
    PanelConfigurarInventario,
    PanelMarcas,
    PanelFamilias,
    PanelEtiquetas,
    PanelAyuda,

    // Records
    Empleados,
    TiposDeEmpleado,
    Proveedores,
    TiposDeProveedor,
    Tiendas,
    Bancos,
    FormasDePago,
    Ivas,
    Colores,
    Temporadas,
    MarcasCalzado,
    MarcasTextil,
    MarcasComplementos,
    FamiliasCalzado,
    FamiliasTextil,
    FamiliasComplementos,
    Calzado,
    Textil,
    Complementos,
    Limpiar,

    // Documents
    Venta,
    Cobros,
    Compra,
    Pagos,
    Traspasos,

    // Listings and analyses
    ListadoEmpleados,
    ListadoProveedores,
    ListadoCalzado,
    ListadoTextil,
    ListadoComplementos,
    ListadoTickets,
    ListadoFacturas,
    ListadoTraspasos,
    GananciasPorVentas,
    GananciasPorProductos,
    GastosPorCompras,
    GastosPorProductos,

    // Settings
    Empresa,
    ConfigurarVentas,
    Impresoras,
    Existencias,
    Precios,
    Backup,
    Numeracion,
    Tallaje,
    EtiquetasCalzado,
    EtiquetasTextil,
    EtiquetasComplementos,

    // Desk tools and help
    Regenerar,
    Calendario,
    Calculadora,
    Navegador,
    Ayuda,
    AcercaDe,
};

/// The right that gates a destination, wherever it is offered.
Right rightOf(Destination destination);

/// How each destination is opened. programas/ fills it in, so the shell links no feature folder.
class Destinations {
public:
    using Opener = std::function<void(QWidget* parent)>;
    using SetupOpener = std::function<void(QWidget* parent, SetupMode mode)>;

    void add(Destination destination, Opener opener);
    /// For a screen that has a first-run mode.
    void add(Destination destination, SetupOpener opener);

    /// Whether that user can go there.
    bool offers(Destination destination, const Login& login) const;
    /// Returns when the screen has closed, or at once for a modeless panel.
    void open(Destination destination, QWidget* parent, SetupMode mode = SetupMode::Normal) const;

private:
    std::map<Destination, SetupOpener> m_openers;
};

} // namespace tarvelo
