#include "purchases/purchase_prints.h"

#include "core/dates.h"
#include "data/lookups.h"
#include "informes/printing.h"
#include "masters/bank.h"
#include "masters/supplier.h"
#include "ui/choice_panel.h"

namespace tarvelo {
namespace {

ReportValues supplierValues(const Supplier& supplier)
{
    const QString province =
        supplier.prov.isEmpty() || supplier.prov == supplier.pobl ? QString() : "(" + supplier.prov + ")";
    return {{"NOMB", supplier.nomb},
            {"NIF", supplier.nif},
            {"DIRECC", supplier.direcc},
            {"SUPPLIER_TOWN", QStringList{supplier.cpost, supplier.pobl, province}.join(u' ').simplified()},
            {"TEL1", supplier.tel1}};
}

ReportValues bankValues(Store& store, const Supplier& supplier)
{
    const Bank bank = readBank(store, supplier.bank).value_or(Bank{});
    return {{"BANCO", bank.nombre},
            {"IEN", bank.entidad},
            {"IOF", bank.oficina},
            {"ICU", supplier.cuenta},
            {"BIC", supplier.bic}};
}

/// CUENTA is set when there are no bank data to print. FILTERS names the purchase on every page.
ReportValues headValues(Store& store, const Purchase& purchase)
{
    const Supplier supplier = readSupplier(store, purchase.supplier).value_or(Supplier{});
    const PurchaseTotals totals = purchase.calculos();
    ReportValues values{{"COD_COM", QString::number(purchase.number.value())},
                        {"FECH_COM", formatDate(purchase.fechCom)},
                        {"NUM_FACT", purchase.isInvoiced() ? purchase.numFact : QString()},
                        {"FECH_FACT", formatDate(purchase.fechFact)},
                        {"FORPAG", purchase.forpag},
                        {"EP", employeeName(store, purchase.employee)},
                        {"SUBTOTAL", totals.subtotal.toString()},
                        {"DESCUENTO", totals.descuento.toString()},
                        {"BASE", totals.base.toString()},
                        {"IVA", purchase.iva.toShortString()},
                        {"IVAT", totals.ivat.toString()},
                        {"RTB", totals.total.toString()},
                        {"RTI", totals.pagado.toString()},
                        {"PENDIENTE", totals.pendiente.toString()}};
    values["FILTERS"] = "Compra nº " + values["COD_COM"] + "  ·  " + supplier.nomb;
    values.insert(supplierValues(supplier));
    if (purchase.isPaidByTransfer() && (supplier.bank || !supplier.cuenta.isEmpty()))
        values.insert(bankValues(store, supplier));
    else
        values["CUENTA"] = "1";
    return values;
}

ReportData reportOf(Store& store, const Purchase& purchase)
{
    ReportData data;
    data.values = headValues(store, purchase);
    for (const PurchaseLine& line : purchase.lines) {
        data.rows.push_back({{"CO_FISIC", line.article ? line.coFisic : QString()},
                             {"DESCRIP", line.descrip},
                             {"NUMTALL", line.numtall},
                             {"UNID", QString::number(line.unid)},
                             {"PRECIO", line.precio.toString()},
                             {"DTO", line.dto.toString()},
                             {"TOTAL", line.total().toString()}});
    }
    for (const PurchasePayment& payment : purchase.payments) {
        data.tables["PAGOS"].push_back({{"FECHA", formatDate(payment.fecha)},
                                        {"NOMBRE", payment.nombre},
                                        {"PRECIO", payment.precio.toString()}});
    }
    return data;
}

} // namespace

void frmimpcom(Context& context, QWidget* parent, const Purchase& purchase)
{
    const auto printing = [&](const char* layout) {
        return [&, layout](ChoicePanel& panel) {
            printListing(context, &panel, layout, reportOf(context.store, purchase));
        };
    };
    ChoicePanel(parent, {"frmimpcom", "IMPRIMIR"},
                {{{"&FACTURA", "receipt"}, printing("lfacturap")},
                 {{"&O. COMPRA", "clipboard-check", "ORDEN DE COMPRA"}, printing("lcompra")}})
        .exec();
}

void printPaymentSummary(Context& context, QWidget* parent, const Purchase& purchase)
{
    printListing(context, parent, "lresumenp", reportOf(context.store, purchase));
}

} // namespace tarvelo
