/*
 * Reads the master tables for drop-down lists and turns single keys into names. Most lists share
 * byName, which builds the query and reads each row as key and name through readNamed; the single
 * lookups in the store each run a query of their own. Rows marked DELETED are left out throughout,
 * so a deleted row and a missing one look the same to callers.
 */
#include "data/lookups.h"

#include "core/text.h"

namespace tarvelo {
namespace {

Named readNamed(const Row& row)
{
    return {row.integer(0), row.text(1)};
}

// Table and key go into the SQL as text, so they must be constants of the program. A kind adds one
// TIPO condition and exactly one value to bind, and the two must change together. Rows with the
// same name follow their key, which keeps the order fixed.
NamedList byName(Store& store, const QString& table, const QString& key, std::optional<Kind> kind = {})
{
    return store.rows(
        QString("SELECT %1, NOMBRE FROM %2 WHERE NOT DELETED %3 ORDER BY NOMBRE COLLATE SPANISH, %1")
            .arg(key, table, kind ? "AND TIPO = ?" : ""),
        kind ? Values{kindLetter(*kind)} : Values{}, readNamed);
}

} // namespace

QString nameOf(const NamedList& list, int key)
{
    const auto found = std::ranges::find(list, key, &Named::key);
    return found == list.end() ? QString() : found->name;
}

NamedList colours(Store& store)
{
    return byName(store, "COLORES", "COD_CO");
}

NamedList seasons(Store& store)
{
    return byName(store, "TEMPORADAS", "COD_TEM");
}

NamedList brands(Store& store, Kind kind)
{
    return byName(store, "MARCAS", "COD_MA", kind);
}

NamedList families(Store& store, Kind kind)
{
    return byName(store, "FAMILIAS", "COD_FA", kind);
}

NamedList shops(Store& store)
{
    return byName(store, "TIENDAS", "COD_TI");
}

NamedList supplierTypes(Store& store)
{
    return byName(store, "TIPPROVEEDOR", "COD_TIP");
}

QStringList countries(Store& store)
{
    return store.texts("SELECT PAIS FROM PAISES WHERE NOT DELETED ORDER BY PAIS COLLATE SPANISH");
}

NamedList paymentForms(Store& store)
{
    return store.rows("SELECT IDS, PAGNOMBRE FROM DBFPAG WHERE NOT DELETED ORDER BY IDS", {}, readNamed);
}

std::vector<VatRate> vatRates(Store& store)
{
    return store.rows("SELECT NOMBRE, VALOR FROM IVAS WHERE NOT DELETED ORDER BY VALOR, CODIVA", {},
                      [](const Row& row) {
                          return VatRate{row.text(0), row.percent(1)};
                      });
}

QString employeeName(Store& store, EmployeeCode employee)
{
    // Names are stored encoded, as createData writes ADMIN with encript1, so they are decoded
    // here.
    return desencript(
        store.text("SELECT NOMBRE FROM DEPENDIENTES WHERE COD_DEP = ? AND NOT DELETED", {employee}));
}

QString supplierName(Store& store, SupplierCode supplier)
{
    return store.text("SELECT NOMB FROM PROVEEDOR WHERE COD_PROV = ? AND NOT DELETED", {supplier});
}

QString shopName(Store& store, ShopCode shop)
{
    return store.text("SELECT NOMBRE FROM TIENDAS WHERE COD_TI = ? AND NOT DELETED", {shop});
}

QString provinceOf(Store& store, const QString& postalCode)
{
    // Trimmed before it is cut, so " 28013" looks up "28".
    return store.text("SELECT PROVINCIA FROM PROVINCIAS WHERE CP = ? AND NOT DELETED",
                      {postalCode.trimmed().left(2)});
}

} // namespace tarvelo
