/*
 * Offers the print choices of the listings and turns VAT splits into the texts that a report
 * shows. The dialog functions differ in the object name and the options they hand to choose; the
 * report functions all read a VatSplit, so day rows and grand totals are formatted alike.
 */
#include "documents/print_choice.h"

#include "core/dates.h"
#include "ui/choice_panel.h"

namespace tarvelo {
namespace {

const Option<PrintChoice> Detalle{{"&Detalle", "list-ul"}, PrintChoice::Detalle};
const Option<PrintChoice> Totales{{"&Totales", "calendar-week"}, PrintChoice::Totales};
// The ampersand marks the shortcut letter. Here it is the I, because Totales, offered in the same
// panel, already takes the T.
const Option<PrintChoice> Tickets{{"T&ickets", "receipt"}, PrintChoice::Tickets};
const Option<PrintChoice> Resumen{{"&Resumen", "receipt-cutoff"}, PrintChoice::Resumen};

PanelText printPanel(const QString& name)
{
    return {.name = name, .heading = "IMPRIMIR", .back = Face{"Cerrar", "x-lg"}, .windowTitle = "Ferlanto"};
}

} // namespace

std::optional<PrintChoice> frmimp(QWidget* parent)
{
    return choose<PrintChoice>(parent, printPanel("frmimp"), {Detalle, Totales});
}

std::optional<PrintChoice> frmimptik(QWidget* parent)
{
    return choose<PrintChoice>(parent, printPanel("frmimptik"), {Detalle, Totales, Tickets});
}

std::optional<PrintChoice> frmimpv(QWidget* parent)
{
    return choose<PrintChoice>(parent, printPanel("frmimpv"), {Detalle, Totales, Resumen});
}

ReportValues splitValues(QDate fecha, const VatSplit& amounts)
{
    // A layout looks values up by these keys, so they have to match its names exactly.
    return {{"FECHA", formatDate(fecha)},
            {"BASE", amounts.base.toString()},
            {"IVA", amounts.iva.toString()},
            {"TOTAL", amounts.total.toString()}};
}

ReportRows dayRows(const std::vector<DayTotal>& days)
{
    ReportRows rows;
    // A DayTotal is itself a VatSplit, so it also serves as the amounts.
    for (const DayTotal& day : days)
        rows.push_back(splitValues(day.fecha, day));
    return rows;
}

void addSplitFigures(ReportData& data, const VatSplit& totals)
{
    data.addFigure("BASE", totals.base.toString());
    data.addFigure("I.V.A.", totals.iva.toString());
    data.addFigure("TOTAL", totals.total.toString());
}

} // namespace tarvelo
