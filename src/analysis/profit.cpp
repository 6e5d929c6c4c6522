#include "analysis/profit.h"

#include "analysis/queries.h"
#include "data/settings.h"
#include "informes/printing.h"
#include "pos/ticket_printing.h"

namespace tarvelo {

SaleFilter saleFilter(const Selection& selection)
{
    return {.dates = selection.dates,
            .fpago = selection.name.value_or(QString()),
            .employee = selection.employee};
}

std::vector<Money> profitBars(Store& store, const Selection& selection)
{
    const Sums sums = sumOfLines(store, Trade::Sold, selection);
    return {sums.importe, sums.coste};
}

void addProfitFigures(ReportData& data, const Sums& sums)
{
    data.addFigure("CONTADO", sums.contado.toString());
    data.addFigure("TARJETA", sums.tarjeta.toString());
    data.addFigure("VENTAS", sums.importe.toString());
    data.addFigure("COSTES", sums.coste.toString());
    data.addFigure("GANANCIA", sums.ganancia().toString());
}

void printResumen(Context& context, QWidget* parent, ReportData data, const Sums& sums)
{
    const QString printer = readContenedor(context.store).printers.tickets;
    if (printer.isEmpty())
        return reportNoTicketPrinter(parent);
    data.values.insert({{"IV", sums.importe.toString()},
                        {"IC", sums.coste.toString()},
                        {"GANANCIA", sums.ganancia().toString()},
                        {"TC", sums.contado.toString()},
                        {"TT", sums.tarjeta.toString()}});
    printReport(context, parent, "lrestot", std::move(data), printer, PrintVia::Printer);
}

} // namespace tarvelo
