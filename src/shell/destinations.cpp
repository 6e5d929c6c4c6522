#include "shell/destinations.h"

namespace tarvelo {

Right rightOf(Destination destination)
{
    using enum Destination;
    switch (destination) {
    case PanelFichas: return Right::Fichas;
    case Empleados: return Right::Empleados;
    case Proveedores: return Right::Proveedores;
    case PanelInventario: return Right::Inventario;
    case Calzado: return Right::Calzado;
    case Textil: return Right::Textil;
    case Complementos: return Right::Complementos;
    case Traspasos: return Right::Traspasos;
    case Limpiar: return Right::Limpiar;
    case PanelCompras: return Right::Compras;
    case Compra: return Right::Compra;
    case Pagos: return Right::Pagos;
    case PanelVentas: return Right::Ventas;
    case Venta: return Right::Venta;
    case Cobros: return Right::Cobros;
    case PanelListados: return Right::Listados;
    case PanelListadosInventario: return Right::ListadoInventario;
    case ListadoCalzado: return Right::ListadoCalzado;
    case ListadoTextil: return Right::ListadoTextil;
    case ListadoComplementos: return Right::ListadoComplementos;
    case ListadoProveedores: return Right::ListadoProveedores;
    case ListadoEmpleados: return Right::ListadoEmpleados;
    case ListadoTickets: return Right::ListadoTickets;
    case ListadoFacturas: return Right::ListadoFacturas;
    case PanelInformacion: return Right::Informacion;
    case Empresa: return Right::Empresa;
    case PanelGanancias: return Right::Ganancias;
    case PanelGastos: return Right::Gastos;
    case ListadoTraspasos: return Right::ListadoTraspasos;
    case PanelUtilidades: return Right::Utilidades;
    case PanelBaseDeDatos: return Right::BaseDeDatos;
    case Regenerar: return Right::Regenerar;
    case Backup: return Right::Backup;
    case PanelMaestros: return Right::Maestros;
    case Tiendas: return Right::Tiendas;
    case Bancos: return Right::Bancos;
    case FormasDePago: return Right::FormasDePago;
    case PanelConfigurar: return Right::Configurar;
    case PanelConfigurarFichas: return Right::ConfigurarFichas;
    case TiposDeEmpleado: return Right::TiposDeEmpleado;
    case TiposDeProveedor: return Right::TiposDeProveedor;
    case PanelConfigurarInventario: return Right::ConfigurarInventario;
    case PanelFamilias: return Right::Familias;
    case Temporadas: return Right::Temporadas;
    case Colores: return Right::Colores;
    case Existencias: return Right::Existencias;
    case Precios: return Right::Precios;
    case Ivas: return Right::Iva;
    case Impresoras: return Right::Impresoras;
    case PanelMarcas: return Right::Marcas;
    case Numeracion: return Right::Numeracion;
    case Tallaje: return Right::Tallaje;
    case ConfigurarVentas: return Right::ConfigurarVentas;
    case PanelEtiquetas: return Right::Etiquetas;
    default: return Right::None;
    }
}

void Destinations::add(Destination destination, Opener opener)
{
    add(destination, [opener = std::move(opener)](QWidget* parent, SetupMode) { opener(parent); });
}

void Destinations::add(Destination destination, SetupOpener opener)
{
    m_openers[destination] = std::move(opener);
}

bool Destinations::offers(Destination destination, const Login& login) const
{
    return m_openers.contains(destination) && login.may(rightOf(destination));
}

void Destinations::open(Destination destination, QWidget* parent, SetupMode mode) const
{
    m_openers.at(destination)(parent, mode);
}

} // namespace tarvelo
