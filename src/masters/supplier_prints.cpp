#include "masters/supplier_prints.h"

#include "core/dates.h"
#include "informes/printing.h"
#include "masters/bank.h"

namespace tarvelo {
namespace {

ReportValues valuesOf(const Supplier& supplier)
{
    // EMAIL, WEB and FAX alone would hide the company's own.
    return {
        {"NOMB", supplier.nomb},     {"NIF", supplier.nif},      {"TIPO", supplier.typeName},
        {"DIRECC", supplier.direcc}, {"POBL", supplier.pobl},    {"CPOST", supplier.cpost},
        {"PROV", supplier.prov},     {"PAIS", supplier.pais},    {"TEL1", supplier.tel1},
        {"TEL2", supplier.tel2},     {"PROV_FAX", supplier.fax}, {"PROV_EMAIL", supplier.email},
        {"PROV_WEB", supplier.web},  {"OBS", supplier.obs},      {"FECH_ALT", formatDate(supplier.fechAlt)},
        {"CUENTA", supplier.cuenta}, {"BIC", supplier.bic},      {"PAGNOMBRE", supplier.pagnombre}};
}

ReportValues valuesOf(const Bank& bank)
{
    return {{"BANCO", bank.nombre},
            {"BANCO_DIRECCION", bank.direccion},
            {"BANCO_POBLACION", bank.poblacion},
            {"BANCO_POSTAL", bank.postal},
            {"BANCO_PROVINCIA", bank.provincia},
            {"BANCO_TELEFONO1", bank.telefono1},
            {"BANCO_TELEFONO2", bank.telefono2},
            {"BANCO_GERENTE", bank.gerente}};
}

} // namespace

void printSupplierList(Context& context, QWidget* parent)
{
    ReportData data;
    for (const Supplier& supplier : findSuppliers(context.store, SupplierCriterion::Nombre, {}))
        data.rows.push_back(valuesOf(supplier));
    data.addFigure("Proveedores", QString::number(data.rows.size()));
    printListing(context, parent, "lproveedores", std::move(data));
}

void printSupplierSheet(Context& context, QWidget* parent, const Supplier& supplier)
{
    ReportData data{.values = valuesOf(supplier)};
    data.values.insert(valuesOf(readBank(context.store, supplier.bank).value_or(Bank())));
    printListing(context, parent, "lproveedor", std::move(data));
}

} // namespace tarvelo
