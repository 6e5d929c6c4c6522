/*
 * Sets up the shared document search for purchases and returns the number of the one chosen. The
 * search has two modes, by order and by invoice, each with its own criteria and its own first two
 * columns, while findPurchases does the looking up for both.
 */
#include "purchases/frmbuscompra.h"

#include "documents/document_search.h"
#include "purchases/purchase_search.h"

namespace tarvelo {
namespace {

// `number` is `auto` so that one function takes both the purchase number and the invoice number,
// whatever the types of those members.
SearchColumns<FoundPurchase> columnsOf(const QString& heading, auto number, QDate FoundPurchase::*date)
{
    return {{heading, number, 168, Qt::AlignLeft},
            {"Fecha", date, 112},
            {"Proveedor", &FoundPurchase::nomb},
            {"N.I.F", &FoundPurchase::nif, 120},
            {"Teléfono", &FoundPurchase::tel1, 120}};
}

} // namespace

std::optional<PurchaseNumber> searchPurchase(Context& context, QWidget* parent)
{
    // Shared by both modes: the caption is the same, but each mode pairs it with its own
    // criterion, the order date or the invoice date.
    const Face fecha{"&FECHA", "calendar3", "FECHA  ORDEN DE COMPRA"};
    const SearchCriterion bySupplier{{"P&ROVEEDOR", "truck"}, PurchaseBySupplier};
    const SearchView orders{"COMPRA",
                            {{{"&Nº COMPRA", "hash", "Nº DE COMPRA"}, PurchaseByNumber},
                             {fecha, PurchaseByOrderDate},
                             bySupplier}};
    // The shortcut letters must differ within a mode: here C, F and R, and N, F and R for the
    // orders.
    const SearchView invoices{"FACTURA",
                              {{{"Nº FA&CTURA", "file-earmark-text", "Nº DE FACTURA"}, PurchaseByInvoice},
                               {fecha, PurchaseByInvoiceDate},
                               bySupplier}};
    // The two column sets stand in the same order as `modes`, orders first and invoices second.
    // Change both lists together.
    return searchDocument(context, parent,
                          {.name = "frmbuscompra",
                           .heading = "BUSQUEDA DE COMPRAS",
                           .years = purchaseYears(context.store, context.desktop.today()),
                           .modes = {orders, invoices}},
                          findPurchases,
                          {columnsOf("Nº Compra", &FoundPurchase::number, &FoundPurchase::fechCom),
                           columnsOf("Nº Factura", &FoundPurchase::numFact, &FoundPurchase::fechFact)});
}

} // namespace tarvelo
