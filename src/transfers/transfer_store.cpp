#include "transfers/transfer_store.h"

#include "core/dates.h"
#include "data/lookups.h"
#include "stock/line_store.h"

namespace tarvelo {
namespace {

/// Writes over whatever another workstation has stored under the number, and over a deletion too.
TransferNumber write(Store& store, Transfer transfer)
{
    Transaction transaction(store);
    // Deleted headers count, so that a number is not given again before they are packed.
    if (!transfer.number)
        transfer.number = TransferNumber(int(store.number("SELECT MAX(COD_PRI) FROM TRANSPASOS")) + 1);
    conceptos(store, transfer.number, transfer.lines);
    // Another workstation may have added lines, which count in the total.
    transfer.lines = readLines(store, transfer.number);
    store.execute(
        "INSERT OR REPLACE INTO TRANSPASOS (COD_PRI, FECHA, HORA, TOTAL, OBSRECO, COD_EMP, COD_TIEN)"
        " VALUES (?, ?, ?, ?, ?, ?, ?)",
        {transfer.number, transfer.fecha, formatTime(transfer.hora), transfer.total(), transfer.obsreco,
         transfer.employee, transfer.shop});
    transaction.commit();
    return transfer.number;
}

/// Stores a return that starts as a copy of the stored transfer and is then shaped by `choose`.
TransferNumber writeReturn(Store& store, TransferNumber number, const QDateTime& now,
                           const std::function<void(Transfer&)>& choose)
{
    Transaction transaction(store);
    std::optional<Transfer> transfer = readTransfer(store, number);
    if (!transfer)
        throw Failure("El traspaso seleccionado ha sido eliminado desde otro puesto");
    transfer->number = {};
    transfer->fecha = now.date();
    transfer->hora = now.time();
    choose(*transfer);
    const TransferNumber returnNumber = write(store, *transfer);
    transaction.commit();
    return returnNumber;
}

} // namespace

std::optional<Transfer> readTransfer(Store& store, TransferNumber number)
{
    std::optional<Transfer> transfer = store.row(
        "SELECT * FROM TRANSPASOS WHERE COD_PRI = ? AND NOT DELETED", {number}, [&](const Row& row) {
            return Transfer{.number = number,
                            .fecha = row.date("FECHA"),
                            .hora = QTime::fromString(row.text("HORA"), Qt::ISODate),
                            .obsreco = row.text("OBSRECO"),
                            .employee = EmployeeCode(row.integer("COD_EMP")),
                            .shop = ShopCode(row.integer("COD_TIEN"))};
        });
    if (transfer)
        transfer->lines = readLines(store, number);
    return transfer;
}

ShopCode shopNamed(Store& store, const QString& name, ShopCode chosen)
{
    if (name.isEmpty())
        return {};
    if (name == shopName(store, chosen))
        return chosen;
    return ShopCode(
        int(store.number("SELECT MIN(COD_TI) FROM TIENDAS WHERE NOMBRE = ? AND NOT DELETED", {name})));
}

TransferNumber saveTransfer(Store& store, Transfer transfer)
{
    const QString tienda = shopName(store, transfer.shop);
    for (Line& line : transfer.lines)
        line.tienda = tienda;
    return write(store, std::move(transfer));
}

bool borrar(Store& store, TransferNumber number)
{
    Transaction transaction(store);
    const bool moved = deleteLines(store, number);
    store.update("TRANSPASOS", {{"DELETED", true}}, "COD_PRI = ?", {number});
    transaction.commit();
    return moved;
}

TransferNumber devolvert(Store& store, TransferNumber number, const QDateTime& now)
{
    return writeReturn(store, number, now, [](Transfer& transfer) {
        for (Line& line : transfer.lines)
            line = line.mirrored(line.cant, transfer.fecha);
    });
}

TransferNumber devolverp(Store& store, TransferNumber number, const Lines& returned, const QDateTime& now)
{
    return writeReturn(store, number, now, [&returned](Transfer& transfer) {
        transfer.obsreco.clear();
        transfer.lines = returned;
    });
}

} // namespace tarvelo
