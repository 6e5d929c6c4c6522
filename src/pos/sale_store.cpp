#include "pos/sale_store.h"

#include "core/dates.h"

namespace tarvelo {
namespace {

const QString OneSale = "COD_PRI = ? AND NOT DELETED";

Sale headerFrom(const Row& row)
{
    return {.number = SaleNumber(row.integer("COD_PRI")),
            .fecha = row.date("FECHA"),
            .hora = row.text("HORA"),
            .employee = EmployeeCode(row.integer("COD_EMP")),
            .iva = row.percent("IVA"),
            .base = row.money("BASE"),
            .des = row.money("DES"),
            .pagado = row.money("PAGADO"),
            .pendiente = row.money("PENDIENTE"),
            .cobrado = row.text("ESTADO") == "COBRADO",
            .fpago = row.text("FPAGO"),
            .entregado = row.money("ENTREGADO"),
            .devuelto = row.money("DEVUELTO"),
            .obsreco = row.text("OBSRECO"),
            .originalTotal = row.flag("MODIFICADA") ? std::optional(row.money("ORIGINAL")) : std::nullopt};
}

Fields headerFields(const Sale& sale)
{
    return {{"COD_PRI", sale.number},    {"FECHA", sale.fecha},    {"HORA", sale.hora},
            {"COD_EMP", sale.employee},  {"IVA", sale.iva},        {"BASE", sale.base},
            {"DES", sale.des},           {"PAGADO", sale.pagado},  {"PENDIENTE", sale.pendiente},
            {"ESTADO", sale.estado()},   {"FPAGO", sale.fpago},    {"ENTREGADO", sale.entregado},
            {"DEVUELTO", sale.devuelto}, {"OBSRECO", sale.obsreco}};
}

void checkOverwrite(const Sale& stored, const Sale& sale)
{
    const auto isKnown = [&sale](const Line& line) {
        return std::ranges::find(sale.lines, line.key, &Line::key) != sale.lines.end();
    };
    if ((stored.cobrado && !sale.cobrado) || !std::ranges::all_of(stored.lines, isKnown))
        throw StoreError(
            "La Venta se ha cobrado o ampliado desde otro equipo. Salga sin guardar y ábrala de nuevo");
}

/// Past the deleted sales too, which packing removes but RECTIFICACIONES keeps on record.
SaleNumber nextNumber(Store& store)
{
    return SaleNumber(int(std::max(store.number("SELECT MAX(COD_PRI) FROM FACTURA"),
                                   store.number("SELECT MAX(COD_PRI) FROM RECTIFICACIONES")))
                      + 1);
}

void record(Store& store, const Sale& sale, const Author& author, const QString& operation, Percent reduction)
{
    const QString lines = store.text(R"(
        SELECT json_group_array(json_object(
                   'COD_CON', COD_CON, 'FECHA', FECHA, 'TINV', TINV, 'COD_PRO', COD_PRO, 'COD_FISIC', COD_FISIC,
                   'DESCRIP', DESCRIP, 'NUMTALLA', NUMTALLA, 'CANT', CANT, 'COSTE', COSTE, 'PREFIN', PREFIN,
                   'DTO', DTO, 'PRECIO', PRECIO, 'DEVUELTA', DEVUELTA, 'TIP_PAGO', TIP_PAGO, 'PAGO', PAGO))
        FROM CONCEPTOS WHERE COD_VEN = ? AND NOT DELETED)",
                                     {sale.number});
    Fields fields = headerFields(sale);
    fields.insert(fields.end(), {{"FECHA_REC", author.when.date()},
                                 {"HORA_REC", formatTime(author.when.time())},
                                 {"COD_EMP_REC", author.employee},
                                 {"OPERACION", operation},
                                 {"PORCENTAJE", reduction},
                                 {"ORIGINAL", sale.originalTotal.value_or(sale.total())},
                                 {"LINEAS", lines}});
    store.insert("RECTIFICACIONES", fields);
}

} // namespace

std::optional<Sale> readSale(Store& store, SaleNumber number)
{
    std::optional<Sale> sale = store.row("SELECT * FROM FACTURA WHERE " + OneSale, {number}, headerFrom);
    if (sale)
        sale->lines = readLines(store, number);
    return sale;
}

Sale saveSale(Store& store, Sale sale)
{
    Transaction transaction(store);
    if (const std::optional<Sale> stored = sale.number ? readSale(store, sale.number) : std::nullopt) {
        checkOverwrite(*stored, sale);
        store.update("FACTURA", headerFields(sale), OneSale, {sale.number});
    } else {
        sale.number = nextNumber(store);
        store.insert("FACTURA", headerFields(sale));
    }
    conceptos(store, sale.number, sale.lines);
    Sale saved = readSale(store, sale.number).value();
    transaction.commit();
    return saved;
}

void recordRewrite(Store& store, SaleNumber number, const Author& author, Percent reduction)
{
    Transaction transaction(store);
    if (const std::optional<Sale> sale = readSale(store, number)) {
        record(store, *sale, author, "MODIFICAR", reduction);
        if (!sale->originalTotal)
            store.update("FACTURA", {{"MODIFICADA", true}, {"ORIGINAL", sale->total()}}, OneSale, {number});
    }
    transaction.commit();
}

bool deleteSale(Store& store, SaleNumber number, const Author& author, Restock restock,
                RecordPending recordPending)
{
    Transaction transaction(store);
    const std::optional<Sale> sale = readSale(store, number);
    if (!sale)
        return false;
    if (sale->cobrado || sale->originalTotal || recordPending == RecordPending::Yes)
        record(store, *sale, author, "ELIMINAR", {});
    const bool moved = deleteLines(store, number, restock);
    store.update("FACTURA", {{"DELETED", true}}, OneSale, {number});
    transaction.commit();
    return moved;
}

} // namespace tarvelo
