#include "transfers/transfer_report.h"

#include "core/dates.h"
#include "data/lookups.h"

namespace tarvelo {

ReportData transferReport(Store& store, const Transfer& transfer)
{
    ReportData data{.values = {{"COD_PRI", QString::number(transfer.number.value())},
                               {"FECHA", formatDate(transfer.fecha)},
                               {"HORA", formatTime(transfer.hora)},
                               {"TIEND", shopName(store, transfer.shop)},
                               {"EMPLEADO", employeeName(store, transfer.employee)},
                               {"OBSRECO", transfer.obsreco.trimmed()},
                               {"TLC", transfer.total().toString()},
                               {"TLV", sumOf(transfer.lines, &Line::precio).toString()}}};
    // It heads every page, so that a loose sheet can be told.
    data.values["FILTERS"] = "Traspaso nº " + data.values["COD_PRI"] + "  ·  " + data.values["TIEND"];
    int units = 0;
    for (const Line& line : transfer.lines) {
        const int sent = line.devuelta ? -line.cant : line.cant;
        units += sent;
        // A free line stores "0" for the code that it has not got.
        data.rows.push_back({{"COD_FISIC", line.article ? line.codFisic : QString()},
                             {"DESCRIP", line.descrip},
                             {"NUMTALLA", line.numtalla},
                             {"CANT", QString::number(sent)},
                             {"COSTE", line.coste.abs().toString()},
                             {"PRECIO", line.precio.abs().toString()},
                             {"TOTAL_COSTE", (line.coste * line.cant).toString()},
                             {"TOTAL_PRECIO", (line.precio * line.cant).toString()}});
    }
    data.values["UNITS"] = QString::number(units);
    return data;
}

} // namespace tarvelo
