/*
 * Reads the shop's settings records and the labels of its size tables into plain structs and
 * lists. Each reader gives onlyRow a table and a function that turns its row into the result; the
 * two readers of size labels reach it through labelsOf. Nothing is kept between calls, so each
 * call shows what the store holds at that moment.
 */
#include "data/settings.h"

#include "core/size_model.h"

namespace tarvelo {
namespace {

// Returns what read makes of the record. That result must own its data and not refer to the row,
// which lasts no longer than the query. An empty table is an error here, not a set of defaults.
template <class Read>
auto onlyRow(Store& store, const QString& table, Read read)
{
    auto record = store.row("SELECT * FROM " + table, {}, read);
    if (!record)
        throw StoreError(
            QString("Falta el registro de la tabla %1. Restaure una copia de seguridad").arg(table));
    return *record;
}

QStringList labelsOf(Store& store, const SizeModel& sizes, QChar notation)
{
    if (!sizes.hasSizes())
        return {};
    return onlyRow(store, sizes.table(), [&](const Row& row) {
        QStringList labels;
        // Slots count from 0 and columns from 1: with the notation 'A', slot 0 reads A1.
        for (int slot = 0; slot < sizes.slotCount(); ++slot)
            labels << row.text(notation + QString::number(slot + 1));
        return labels;
    });
}

} // namespace

Contenedor readContenedor(Store& store)
{
    return onlyRow(store, "CONTENEDOR", [](const Row& row) {
        return Contenedor{.printers = {.tickets = row.text("TICKETS").trimmed(),
                                       .etiquetas = row.text("ETIQUETAS").trimmed(),
                                       .listados = row.text("LISTADOS").trimmed(),
                                       .chooseAtPrint = row.flag("IMPRESORAS")},
                          .backupFolder = row.text("BACKUP").trimmed(),
                          .backupAtExit = row.flag("BACKUPV"),
                          .mainWorkstation = row.text("USUARIO"),
                          .minimumStock = row.integer("EXISTEN"),
                          .priceTier = priceTierFromWord(row.text("PRECIO")),
                          .palabra = row.text("PALABRA")};
    });
}

Empresa readEmpresa(Store& store)
{
    return onlyRow(store, "EMPRESA", [](const Row& row) {
        Empresa company{.iva = row.text("IVA"), .ivav = row.percent("IVAV")};
        for (const auto& [column, text] : EmpresaTexts)
            company.*text = row.text(column);
        // The loop copies the texts as they are stored; the logo alone loses its outer blanks.
        company.logo = company.logo.trimmed();
        return company;
    });
}

Tpv readTpv(Store& store)
{
    return onlyRow(store, "TPV", [](const Row& row) {
        // The stored numbers become enumerators directly, so a TICKET of 3 reads as Preguntar.
        // Reordering an enum would change what existing shops have set.
        return Tpv{.ticket = TicketChoice(row.integer("TICKET")),
                   .logo = Switch(row.integer("LOGO")),
                   .regalo = GiftChoice(row.integer("REGALO")),
                   .teclado = Switch(row.integer("TECLADO")),
                   .piet = row.text("PIET"),
                   .pier = row.text("PIER"),
                   .piev = row.text("PIEV"),
                   .etiqzap = LabelLayout(row.integer("ETIQZAP")),
                   .etiqtex = LabelLayout(row.integer("ETIQTEX")),
                   .etiqcom = LabelLayout(row.integer("ETIQCOM")),
                   .contetiq1 = row.integer("CONTETIQ1"),
                   .contetiq2 = row.integer("CONTETIQ2")};
    });
}

QStringList sizeLabels(Store& store, Kind kind, Gender gender)
{
    return labelsOf(store, SizeModel::of(kind, gender), u'A');
}

QStringList usSizeLabels(Store& store, Gender gender)
{
    // The kind is fixed because sizeTableLabels makes B columns for footwear only.
    return labelsOf(store, SizeModel::of(Kind::Calzado, gender), u'B');
}

} // namespace tarvelo
