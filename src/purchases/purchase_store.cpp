#include "purchases/purchase_store.h"

#include "data/lookups.h"
#include "data/settings.h"
#include "stock/line.h"
#include "stock/posting.h"

namespace tarvelo {
namespace {

Purchase headerFrom(const Row& row)
{
    return {.number = PurchaseNumber(row.integer("COD_COM")),
            .fechCom = row.date("FECH_COM"),
            .numFact = row.text("NUM_FACT"),
            .fechFact = row.date("FECH_FACT"),
            .employee = EmployeeCode(row.integer("COD_EMP")),
            .supplier = SupplierCode(row.integer("COD_PRO")),
            .forpag = row.text("FORPAG"),
            .nomiva = row.text("NOMIVA"),
            .iva = row.percent("IVA")};
}

Fields fieldsOf(const Purchase& purchase)
{
    return {{"FECH_COM", purchase.fechCom}, {"NUM_FACT", purchase.numFact}, {"FECH_FACT", purchase.fechFact},
            {"COD_EMP", purchase.employee}, {"COD_PRO", purchase.supplier}, {"FORPAG", purchase.forpag},
            {"NOMIVA", purchase.nomiva},    {"IVA", purchase.iva}};
}

Fields fieldsOf(const PurchaseTotals& totals)
{
    return {{"SUBTOTAL", totals.subtotal},   {"DESCUENTO", totals.descuento}, {"BASE", totals.base},
            {"IVAT", totals.ivat},           {"TOTAL", totals.total},         {"PAGADO", totals.pagado},
            {"PENDIENTE", totals.pendiente}, {"ESTADO", totals.estado()}};
}

PurchaseLine lineFrom(const Row& row)
{
    return {.key = PurchaseLineKey(row.integer("COD_PED")),
            .fecha = row.date("FECHA"),
            .article = lineArticle(row.text("TIPINV"), row.integer("CODINV")),
            .coFisic = row.text("CO_FISIC"),
            .descrip = row.text("DESCRIP"),
            .numtall = row.text("NUMTALL"),
            .unid = row.integer("UNID"),
            .precio = row.money("PRECIO"),
            .dto = row.percent("DTO"),
            .iva = row.percent("IVA"),
            .cerrado = row.text("ESTADO") == "CERRADO"};
}

Fields fieldsOf(const PurchaseLine& line, PurchaseNumber number)
{
    return {{"COD_COMPR", number},
            {"FECHA", line.fecha},
            {"TIPINV", lineKindWord(line.article)},
            {"CODINV", line.article.value_or(ArticleKey{}).code},
            {"CO_FISIC", line.coFisic},
            {"DESCRIP", line.descrip},
            {"NUMTALL", line.numtall},
            {"UNID", line.unid},
            {"PRECIO", line.precio},
            {"DTO", line.dto},
            {"TOTAL", line.total()},
            {"IVA", line.iva},
            {"ESTADO", line.estado()},
            {"NUEVO", !line.cerrado},
            {"STOK", !line.cerrado}};
}

PurchasePayment paymentFrom(const Row& row)
{
    return {.key = PurchasePaymentKey(row.integer("COD_PAG")),
            .fecha = row.date("FECHA"),
            .nombre = row.text("NOMBRE"),
            .precio = row.money("PRECIO")};
}

std::vector<PurchaseLine> readLines(Store& store, PurchaseNumber number)
{
    return store.rows("SELECT * FROM PEDIDO WHERE COD_COMPR = ? AND NOT DELETED ORDER BY COD_PED", {number},
                      lineFrom);
}

/// The units that a line has in stock once it is stored.
int unitsReceived(const PurchaseLine& line)
{
    if (!line.cerrado)
        return 0;
    return line.precio.isNegative() ? -line.unid : line.unid;
}

void receive(Posting& posting, const PurchaseLine& line)
{
    posting.add(line.article, line.numtall, unitsReceived(line));
}

/// Undoes the receipt of a stored line.
void ciclo(Posting& posting, const PurchaseLine& stored)
{
    posting.add(stored.article, stored.numtall, -unitsReceived(stored));
}

PurchaseNumber saveHeader(Store& store, const Purchase& purchase)
{
    Fields fields = fieldsOf(purchase);
    if (!purchase.number) {
        fields.push_back({"COD_COM", store.number("SELECT max(COD_COM) FROM COMPRA") + 1});
        return PurchaseNumber(store.insert("COMPRA", fields));
    }
    if (store.update("COMPRA", fields, "COD_COM = ? AND NOT DELETED", {purchase.number}) == 0)
        throw Failure("La Orden de Compra ha sido eliminada desde otro puesto");
    return purchase.number;
}

/// Purges a stored payment that was marked for removal.
void eleminarp(Store& store, PurchasePaymentKey key)
{
    store.update("PAGOSP", {{"BORRAR", false}, {"DELETED", true}}, "COD_PAG = ?", {key});
}

/// A stored payment never changes; it can only be removed.
void savePayments(Store& store, PurchaseNumber number, const std::vector<PurchasePayment>& payments)
{
    for (const PurchasePayment& payment : payments) {
        if (payment.key && payment.removed) {
            eleminarp(store, payment.key);
        } else if (!payment.key && !payment.removed) {
            store.insert("PAGOSP", {{"CODCOM", number},
                                    {"FECHA", payment.fecha},
                                    {"NOMBRE", payment.nombre},
                                    {"PRECIO", payment.precio}});
        }
    }
}

/// `stored` is the line's row, if it has one. Returns the line's key, or 0 when it is gone.
PurchaseLineKey saveLine(Store& store, PurchaseNumber number, const PurchaseLine& line,
                         const PurchaseLine* stored, Posting& posting)
{
    if (!stored) {
        const bool purgedMeanwhile = bool(line.key);
        if (line.removed || purgedMeanwhile)
            return {};
        receive(posting, line);
        return PurchaseLineKey(store.insert("PEDIDO", fieldsOf(line, number)));
    }
    if (line.removed) {
        ciclo(posting, *stored);
        store.update("PEDIDO", {{"BORRAR", false}, {"DELETED", true}}, "COD_PED = ?", {line.key});
        return {};
    }
    if (!stored->cerrado) {
        receive(posting, line);
        store.update("PEDIDO", fieldsOf(line, number), "COD_PED = ?", {line.key});
    }
    return line.key;
}

/// Stores the lines, enters their receipts in the posting, and returns their keys.
std::vector<PurchaseLineKey> conceptos(Store& store, PurchaseNumber number,
                                       const std::vector<PurchaseLine>& lines, Posting& posting)
{
    const std::vector<PurchaseLine> storedLines = readLines(store, number);
    std::vector<PurchaseLineKey> keys;
    for (const PurchaseLine& line : lines) {
        const auto stored = std::ranges::find(storedLines, line.key, &PurchaseLine::key);
        keys.push_back(
            saveLine(store, number, line, stored == storedLines.end() ? nullptr : &*stored, posting));
    }
    return keys;
}

} // namespace

Purchase newPurchase(Store& store, EmployeeCode employee, QDate today)
{
    Purchase purchase{.fechCom = today, .fechFact = today};
    if (!employeeName(store, employee).isEmpty())
        purchase.employee = employee;
    if (const NamedList forms = paymentForms(store); !forms.empty())
        purchase.forpag = forms.front().name;
    const std::vector<VatRate> rates = vatRates(store);
    if (const auto rate = std::ranges::find(rates, readEmpresa(store).iva, &VatRate::name);
        rate != rates.end()) {
        purchase.nomiva = rate->name;
        purchase.iva = rate->value;
    }
    return purchase;
}

std::optional<Purchase> readPurchase(Store& store, PurchaseNumber number)
{
    std::optional<Purchase> purchase =
        store.row("SELECT * FROM COMPRA WHERE COD_COM = ? AND NOT DELETED", {number}, headerFrom);
    if (purchase) {
        purchase->lines = readLines(store, number);
        purchase->payments = store.rows(
            "SELECT * FROM PAGOSP WHERE CODCOM = ? AND NOT DELETED ORDER BY COD_PAG", {number}, paymentFrom);
    }
    return purchase;
}

SavedPurchase savePurchase(Store& store, const Purchase& purchase)
{
    Transaction transaction(store);
    const PurchaseNumber number = saveHeader(store, purchase);
    savePayments(store, number, purchase.payments);
    Posting posting;
    SavedPurchase saved;
    saved.lineKeys = conceptos(store, number, purchase.lines, posting);
    store.update("PEDIDO", {{"FPAGO", purchase.forpag}}, "COD_COMPR = ? AND NOT DELETED", {number});
    saved.movedStock = posting.apply(store);
    saved.purchase = readPurchase(store, number).value();
    store.update("COMPRA", fieldsOf(saved.purchase.calculos()), "COD_COM = ?", {number});
    transaction.commit();
    return saved;
}

bool deletePurchase(Store& store, PurchaseNumber number)
{
    Transaction transaction(store);
    Posting posting;
    for (const PurchaseLine& line : readLines(store, number))
        ciclo(posting, line);
    const bool moved = posting.apply(store);
    store.update("PEDIDO", {{"DELETED", true}}, "COD_COMPR = ?", {number});
    store.update("PAGOSP", {{"DELETED", true}}, "CODCOM = ?", {number});
    store.update("COMPRA", {{"DELETED", true}}, "COD_COM = ?", {number});
    transaction.commit();
    return moved;
}

} // namespace tarvelo
