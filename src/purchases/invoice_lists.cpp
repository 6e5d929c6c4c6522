/*
 * Shows two listings of supplier invoices: the payments list, filtered by dates and state, and the
 * invoice list, filtered by dates and supplier. Both read their rows with readInvoices(), open the
 * chosen one in the purchase screen and print through invoiceRows(). The base classes call back
 * into load(), openDocument() and the printing methods, and load() fills the table before it works
 * out the sums, so the totals and the print match the rows on show.
 */
#include "purchases/invoice_lists.h"

#include "documents/balance_list.h"
#include "documents/print_choice.h"
#include "informes/printing.h"
#include "masters/frmbusprov.h"
#include "masters/supplier.h"
#include "purchases/frmcompra.h"
#include "purchases/invoices.h"

namespace tarvelo {
namespace {

// Makes one report row for each invoice, in the order given. Both listings print from these rows,
// so a renamed key affects the two layouts.
ReportRows invoiceRows(const std::vector<Invoice>& invoices)
{
    ReportRows rows;
    for (const Invoice& invoice : invoices) {
        rows.push_back(splitValues(invoice.fecha, invoice));
        // Added to the row just pushed, which already holds the date and the amounts from
        // splitValues().
        rows.back().insert({{"NUM_FACT", invoice.numFact},
                            {"NOMB", invoice.nomb},
                            {"NIF", invoice.nif},
                            {"PENDIENTE", invoice.pendiente.toString()},
                            {"ESTADO", invoice.estado}});
    }
    return rows;
}

class FrmControlP : public BalanceList {
public:
    FrmControlP(Context& context, QWidget* parent)
        : BalanceList(context, parent,
                      {.name = "frmcontrolp",
                       .heading = "PAGOS",
                       .layout = "lcontrolp",
                       .settled = {"P&AGADO", "check2-circle"},
                       .settledSum = "PAGADO :"})
    {
        arrange(m_list);
    }

private:
    Summary load() override
    {
        // Reads afresh on each call, with the dates and the state chosen in the base class at that
        // moment.
        m_list->setRows(readInvoices(store(), {.dates = dates(), .estado = estado()}));
        return summaryOf(m_list->rows());
    }

    void openDocument(int index) override { openPurchase(context(), this, m_list->at(index).number); }
    ReportRows printedRows() const override { return invoiceRows(m_list->rows()); }

    // Built after the BalanceList constructor and before the body of this one, so arrange()
    // receives a finished table.
    Table<Invoice>* m_list =
        new Table<Invoice>("Compras", {{"Nº Factura", &Invoice::numFact, 144},
                                       {"Fecha", &Invoice::fecha, 104},
                                       {"Nombre", &Invoice::nomb},
                                       {"N.I.F.", &Invoice::nif, 112},
                                       {"Total", &Invoice::total, 112},
                                       {"Pendiente", &Invoice::pendiente, 112},
                                       {"Estado", &Invoice::estado, 120, Qt::AlignHCenter}});
};

// Only a text for the screen and the print. The filter goes by m_supplier, and an empty one means
// every supplier.
const QString AnySupplier = "TODOS";

class FrmFacturasP : public DocumentList {
public:
    FrmFacturasP(Context& context, QWidget* parent)
        : DocumentList(context, parent,
                       {.name = "frmfacturasp",
                        .heading = "FACTURAS DE PROVEEDORES",
                        .fromCaption = "Desde Fecha",
                        .toCaption = "Hasta Fecha",
                        .sumCaptions = {"BASE TOTAL :", "I.V.A. TOTAL :", "TOTAL :"},
                        .print = {"&IMPRIMIR", faces::Imprimir.icon, "Imprimir"},
                        .back = {"&VOLVER", faces::Volver.icon, "Volver"}})
    {
        m_nif->setValue(AnySupplier);
        // Picking a date empties the list, so that old rows do not stand under new dates.
        for (DateField* date : dateFields())
            on(date, &DateField::picking, [this] { clear(); });
        Button* assistant = button(
            {"PROVEEDOR", "truck", "Asistente de Proveedores"}, [this] { chooseSupplier(); }, Button::Wide);
        arrange(m_list, {.filters = {pickedField("N.I.F", m_nif, assistant)}});
    }

private:
    Summary load() override
    {
        const DateRange range = dates();
        const SupplierCode supplier = m_supplier ? m_supplier->code : SupplierCode();
        // Two valid dates give a filter by range, narrowed by the supplier if there is one.
        // Without them a supplier is enough, and all its invoices are listed whatever their date.
        // With neither, m_listed keeps its value: the last filter is read again, or nothing is
        // listed after clear(). For example, a start date alone and no supplier changes nothing.
        if (range.from.isValid() && range.to.isValid())
            m_listed = {.dates = range, .supplier = supplier};
        else if (supplier)
            m_listed = {.supplier = supplier};
        m_list->setRows(m_listed ? readInvoices(store(), *m_listed) : std::vector<Invoice>());
        const VatSplit sum = sumOfSplits(m_list->rows());
        // Printing is offered only when there are rows, and rows exist only while m_listed is set;
        // print() relies on this.
        return {.sums = {sum.base, sum.iva, sum.total}, .printable = !m_list->rows().empty()};
    }

    // m_listed has to go along with the rows, or the next load() with incomplete dates would bring
    // them back.
    void clear()
    {
        m_listed.reset();
        m_list->setRows({});
        clearSummary();
    }

    void chooseSupplier()
    {
        clear();
        const std::optional<SupplierCode> code = searchSupplier(context(), this);
        m_supplier = code ? readSupplier(store(), *code) : std::nullopt;
        m_nif->setValue(m_supplier ? m_supplier->nif : AnySupplier);
        search();
    }

    void openDocument(int index) override
    {
        openPurchase(context(), this, m_list->at(index).number);
        printButton()->setFocus();
    }

    void print() override
    {
        const QString supplier = m_supplier ? m_supplier->nomb + " (" + m_supplier->nif + ")" : AnySupplier;
        // m_listed can be read without a check because there are rows to print. Its dates are
        // missing when the list was made by supplier alone, and an empty range then stands for
        // them.
        printListing(context(), this, "lcontrolfp",
                     reportData(m_listed->dates.value_or(DateRange()), {"Proveedor: " + supplier},
                                invoiceRows(m_list->rows())));
    }

    std::optional<Supplier> m_supplier;
    /// The last filter that was complete: its rows stay on show while a date is being typed.
    std::optional<InvoiceFilter> m_listed;

    TextBox* m_nif = new TextBox(12);
    Table<Invoice>* m_list = new Table<Invoice>("Facturas", {{"Factura", &Invoice::numFact, 144},
                                                             {"Fecha", &Invoice::fecha, 104},
                                                             {"Nombre", &Invoice::nomb},
                                                             {"N.I.F", &Invoice::nif, 112},
                                                             {"Base", &Invoice::base, 112},
                                                             {"I.V.A", &Invoice::iva, 112},
                                                             {"Total", &Invoice::total, 112}});
};

} // namespace

void showPayables(Context& context, QWidget* parent)
{
    FrmControlP(context, parent).exec();
}

void showSupplierInvoices(Context& context, QWidget* parent)
{
    FrmFacturasP(context, parent).exec();
}

} // namespace tarvelo
