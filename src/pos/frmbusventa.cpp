#include "pos/frmbusventa.h"

#include "documents/document_search.h"
#include "pos/sale_search.h"

namespace tarvelo {

std::optional<SaleNumber> searchSale(Context& context, QWidget* parent)
{
    const std::vector<SearchCriterion> criteria{{{"&Nº VENTA", "hash", "Nº DE VENTA"}, SaleByNumber},
                                                {{"&FECHA", "calendar3", "FECHA DE VENTA"}, SaleByDate},
                                                {{"&EMPLEADO", "person"}, SaleByEmployee}};
    const SearchColumns<FoundSale> columns{{"Nº Venta", &FoundSale::number, 104},
                                           {"Fecha Venta", &FoundSale::fecha, 152, Qt::AlignHCenter},
                                           {"Empleado", &FoundSale::employee},
                                           {"Estado", &FoundSale::estado, 144},
                                           {"Total", &FoundSale::total, 128}};
    return searchDocument(context, parent,
                          {.name = "frmbusventa",
                           .heading = "BUSQUEDA DE VENTAS",
                           .years = saleYears(context.store, context.desktop.today()),
                           .modes = {{.criteria = criteria}},
                           .opensOnToday = SaleByDate,
                           .hasScrollButtons = true},
                          findSales, {columns});
}

} // namespace tarvelo
