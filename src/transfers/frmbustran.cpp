/*
 * Describes the transfer search to the shared searchDocument dialog: the criteria offered, the
 * result columns and the years to choose from, with findTransfers doing the lookup. Only the
 * number comes back, so the caller reads the transfer itself.
 */
#include "transfers/frmbustran.h"

#include "documents/document_search.h"
#include "transfers/transfer_search.h"

namespace tarvelo {

std::optional<TransferNumber> searchTransfer(Context& context, QWidget* parent)
{
    // Each entry ties the texts and icon on show to the TransferBy value searched with, so the two
    // must stay paired.
    const std::vector<SearchCriterion> criteria{
        {{"Nº TRASPASO", "hash", "Nº DE TRASPASO"}, TransferByNumber},
        {{"FECHA", "calendar3", "FECHA DE TRANSPASO"}, TransferByDate},
        {{"EMPLEADO", "person"}, TransferByEmployee},
        {{"TIENDA", "shop"}, TransferByShop}};
    const SearchColumns<FoundTransfer> columns{
        {"Nº Traspaso", &FoundTransfer::number, 112},
        {"Fecha Traspaso", &FoundTransfer::fecha, 176, Qt::AlignHCenter},
        {"Empleado", &FoundTransfer::employee, -2},
        {"Tienda", &FoundTransfer::shop, -3}};
    return searchDocument(context, parent,
                          {.name = "frmbustran",
                           .heading = "BUSQUEDA DE TRASPASOS",
                           .years = transferYears(context.store, context.desktop.today()),
                           .modes = {{.criteria = criteria}},
                           .waitsForTyping = true},
                          findTransfers, {columns});
}

} // namespace tarvelo
