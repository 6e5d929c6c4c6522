#include "shell/settings_store.h"

namespace tarvelo {

void savePrinters(Store& store, const Printers& printers)
{
    store.update("CONTENEDOR", {{"TICKETS", printers.tickets},
                                {"ETIQUETAS", printers.etiquetas},
                                {"LISTADOS", printers.listados},
                                {"IMPRESORAS", printers.chooseAtPrint}});
}

void saveMinimumStock(Store& store, int units)
{
    store.update("CONTENEDOR", {{"EXISTEN", units}});
}

void savePriceTier(Store& store, PriceTier tier)
{
    store.update("CONTENEDOR", {{"PRECIO", priceTierWord(tier)}});
}

void saveBackupFolder(Store& store, const QString& folder)
{
    const QString path = QDir::toNativeSeparators(folder);
    store.update("CONTENEDOR",
                 {{"BACKUP", path.endsWith(QDir::separator()) ? path : path + QDir::separator()}});
}

void saveBackupAtExit(Store& store, bool on)
{
    store.update("CONTENEDOR", {{"BACKUPV", on}});
}

void saveMainWorkstation(Store& store, const QString& identity)
{
    store.update("CONTENEDOR", {{"USUARIO", identity}});
}

void saveEmpresa(Store& store, const Empresa& company)
{
    store.update("EMPRESA", {{"NOMTIEN", company.nomtien},
                             {"CIF", company.cif},
                             {"DIRECION", company.direcion},
                             {"POBLACION", company.poblacion},
                             {"C_POSTAL", company.cPostal},
                             {"PROVINCIA", company.provincia},
                             {"TELEFONO1", company.telefono1},
                             {"TELEFONO2", company.telefono2},
                             {"FAX", company.fax},
                             {"EMAIL", company.email},
                             {"WEB", company.web},
                             {"LOGO", company.logo},
                             {"IVA", company.iva}});
}

void saveTillSettings(Store& store, const Tpv& settings)
{
    store.update("TPV", {{"TICKET", int(settings.ticket)},
                         {"LOGO", int(settings.logo)},
                         {"REGALO", int(settings.regalo)},
                         {"TECLADO", int(settings.teclado)},
                         {"PIET", settings.piet},
                         {"PIER", settings.pier},
                         {"PIEV", settings.piev}});
}

} // namespace tarvelo
