/*
 * Turns settings values into pairs of column and value and hands them to the store as one update
 * of CONTENEDOR, EMPRESA or TPV. No condition is passed, no record is read first and no
 * transaction is opened, so a save depends on nothing but its arguments.
 */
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
    // Converted before the test, because endsWith looks for the platform's own separator: on
    // Windows "D:/copias/" becomes "D:\copias\" and gets no second one, while "D:/copias" gains
    // it.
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
    Fields fields{{"IVA", company.iva}};
    // EmpresaTexts pairs a column with a member pointer, so a text added there is saved too.
    for (const auto& [column, text] : EmpresaTexts)
        fields.push_back({column, company.*text});
    store.update("EMPRESA", fields);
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
