/*
 * Holds the tree of access rights as a flat table and answers questions about a login. A right's
 * number links three things: its row in the table, its PER column and its bit in Rights. The tree
 * is for presentation and grants nothing, so a right has to be set by itself even when its parent
 * is granted. The login tests at the end compare the name of the employee type and do not look at
 * the rights.
 */
#include "core/rights.h"

#include <QStringList>

namespace tarvelo {
namespace {

using enum Right;

// Rows follow the numbers of Right, and each parent stands before its children, so one pass can
// build the tree. Children of one parent need not be adjacent: Iva and Impresoras interrupt those
// of ConfigurarInventario. Captions repeat, as "INVENTARIO" does in three places, so a row must be
// identified by its right. A missing row would still compile and leave an entry with a null
// caption at the end.
constexpr RightInfo Table[RightCount] = {
    {Fichas, "FICHAS", None},
    {Empleados, "EMPLEADOS", Fichas},
    {Proveedores, "PROVEEDORES", Fichas},
    {Inventario, "INVENTARIO", Fichas},
    {Calzado, "CALZADO", Inventario},
    {Textil, "TEXTIL", Inventario},
    {Complementos, "COMPLEMENTOS", Inventario},
    {Traspasos, "TRASPASOS", Inventario},
    {Limpiar, "LIMPIAR", Inventario},
    {Compras, "COMPRAS", None},
    {Compra, "COMPRAS", Compras},
    {Pagos, "PAGOS", Compras},
    {Ventas, "VENTAS", None},
    {Venta, "VENTAS", Ventas},
    {Cobros, "COBROS", Ventas},
    {Listados, "LISTADOS", None},
    {ListadoInventario, "INVENTARIO", Listados},
    {ListadoCalzado, "CALZADO", ListadoInventario},
    {ListadoTextil, "TEXTIL", ListadoInventario},
    {ListadoComplementos, "COMPLEMENTOS", ListadoInventario},
    {ListadoProveedores, "PROVEEDORES", Listados},
    {ListadoEmpleados, "EMPLEADOS", Listados},
    {ListadoTickets, "TICKETS", Listados},
    {ListadoFacturas, "FACTURAS", Listados},
    {Informacion, "INFORMACION", None},
    {Empresa, "EMPRESA", Informacion},
    {Ganancias, "GANANCIAS", Informacion},
    {Gastos, "GASTOS", Informacion},
    {ListadoTraspasos, "TRASPASOS", Informacion},
    {Utilidades, "UTILIDADES", None},
    {BaseDeDatos, "BASE DE DATOS", Utilidades},
    {Regenerar, "REGENERAR", BaseDeDatos},
    {Backup, "BACKUP", BaseDeDatos},
    {Maestros, "MAESTROS", Utilidades},
    {Tiendas, "TIENDAS", Maestros},
    {Bancos, "BANCOS", Maestros},
    {FormasDePago, "FORMAS DE PAGO", Maestros},
    {Configurar, "CONFIGURAR", Utilidades},
    {ConfigurarFichas, "FICHAS", Configurar},
    {TiposDeEmpleado, "EMPLEADOS", ConfigurarFichas},
    {TiposDeProveedor, "PROVEEDORES", ConfigurarFichas},
    {ConfigurarInventario, "INVENTARIO", ConfigurarFichas},
    {Familias, "FAMILIAS", ConfigurarInventario},
    {Temporadas, "TEMPORADAS", ConfigurarInventario},
    {Colores, "COLORES", ConfigurarInventario},
    {Existencias, "EXISTENCIAS", ConfigurarInventario},
    {Precios, "PRECIOS", ConfigurarInventario},
    {Iva, "I.V.A.", Configurar},
    {Impresoras, "IMPRESORAS", Configurar},
    {Marcas, "MARCAS", ConfigurarInventario},
    {Numeracion, "NUMERACION", ConfigurarInventario},
    {Tallaje, "TALLAJE", ConfigurarInventario},
    {ConfigurarVentas, "VENTAS", Configurar},
    {Etiquetas, "ETIQUETAS", ConfigurarInventario},
};

} // namespace

std::span<const RightInfo> rightsTable()
{
    return Table;
}

QString rightColumn(Right right)
{
    // None would give PER0, which is not among the columns PER1 to PER54.
    return "PER" + QString::number(int(right));
}

Rights::Rights(std::initializer_list<Right> granted)
{
    for (const Right right : granted)
        set(right, true);
}

Rights Rights::all()
{
    Rights rights;
    rights.m_granted.set();
    return rights;
}

bool Login::hidesCosts() const
{
    // The match is exact, including case, so renaming an employee type changes what its employees
    // see. The empty name of a default Login matches none of these.
    return QStringList{"DEPENDIENTE", "DEPENDIENTA", "EMPLEADO", "EMPLEADA"}.contains(typeName);
}

bool Login::isLimitedToToday() const
{
    return typeName == "DEPENDIENTE";
}

bool Login::seesEveryEmployee() const
{
    return typeName == "ADMINISTRADOR";
}

} // namespace tarvelo
