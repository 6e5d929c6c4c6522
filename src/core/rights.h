#pragma once

#include "core/codes.h"

#include <QString>

#include <bitset>
#include <span>

namespace tarvelo {

/// The access rights. The number is that of the column PER1 to PER54 of an employee type.
enum class Right {
    None = 0, ///< Gates nothing: everyone has it.
    Fichas = 1,
    Empleados = 2,
    Proveedores = 3,
    Inventario = 4,
    Calzado = 5,
    Textil = 6,
    Complementos = 7,
    Traspasos = 8,
    Limpiar = 9,
    Compras = 10,
    Compra = 11,
    Pagos = 12,
    Ventas = 13,
    Venta = 14,
    Cobros = 15,
    Listados = 16,
    ListadoInventario = 17,
    ListadoCalzado = 18,
    ListadoTextil = 19,
    ListadoComplementos = 20,
    ListadoProveedores = 21,
    ListadoEmpleados = 22,
    ListadoTickets = 23,
    ListadoFacturas = 24,
    Informacion = 25,
    Empresa = 26,
    Ganancias = 27,
    Gastos = 28,
    ListadoTraspasos = 29,
    Utilidades = 30,
    BaseDeDatos = 31,
    Regenerar = 32,
    Backup = 33,
    Maestros = 34,
    Tiendas = 35,
    Bancos = 36,
    FormasDePago = 37,
    Configurar = 38,
    ConfigurarFichas = 39,
    TiposDeEmpleado = 40,
    TiposDeProveedor = 41,
    ConfigurarInventario = 42,
    Familias = 43,
    Temporadas = 44,
    Colores = 45,
    Existencias = 46,
    Precios = 47,
    Iva = 48,
    Impresoras = 49,
    Marcas = 50,
    Numeracion = 51,
    Tallaje = 52,
    ConfigurarVentas = 53,
    Etiquetas = 54,
};
inline constexpr int RightCount = 54;

struct RightInfo {
    Right right;
    const char* caption;
    Right parent;
};

/// Every right in numerical order, with its place in the rights tree.
std::span<const RightInfo> rightsTable();
/// Such as PER14.
QString rightColumn(Right right);

/// A set of granted rights. Each gate tests its own right only, never a parent's.
class Rights {
public:
    Rights() = default;
    Rights(std::initializer_list<Right> granted);
    static Rights all();

    bool has(Right right) const { return right == Right::None || m_granted[size_t(right) - 1]; }
    void set(Right right, bool granted) { m_granted.set(size_t(right) - 1, granted); }

    friend bool operator==(const Rights&, const Rights&) = default;

private:
    std::bitset<RightCount> m_granted;
};

/// The delivered employee type: it cannot be deleted, and only its employees delete stored sales.
inline constexpr EmployeeTypeCode FirstEmployeeType{1};

/// Who is logged in, as they were at the login. Nobody, with no right, by default.
struct Login {
    EmployeeCode employee;
    QString name;
    EmployeeTypeCode type;
    QString typeName;
    Rights rights;

    bool may(Right right) const { return rights.has(right); }
    bool mayDeleteSales() const { return type == FirstEmployeeType; }

    // These go by the type's exact name, in addition to the rights.
    bool hidesCosts() const;
    bool isLimitedToToday() const;
    bool seesEveryEmployee() const;
};

} // namespace tarvelo
