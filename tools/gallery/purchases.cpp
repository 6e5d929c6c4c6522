/*
 * Photographs the purchase screens and keeps their printouts: first a purchase typed in from
 * nothing, then a stored one with its payments, then one stretched to 75 lines for a long
 * printout. The last two start from the same query for a paid purchase, and reach the screen
 * through the local open helper.
 */
#include "gallery/gallery.h"
#include "purchases/frmcompra.h"
#include "purchases/purchase_store.h"

namespace tarvelo {
namespace {

void tourNewPurchase(Gallery& gallery)
{
    Driver& user = gallery.user;
    gallery.go(Destination::Compra);
    gallery.shoot("empty");
    user.press("NUEVO");
    user.press("PROVEEDOR");
    user.press("NOMBRE");
    user.type("H");
    user.clickRow(0);
    user.fill("Nº Factura :", "F2026/0412");
    user.press("INVENTARIO");
    gallery.shoot("inventario");
    user.type("cdb");
    gallery.shoot("search");
    user.press("VOLVER");
    // The first label comes twice, so the purchase meets a repeated scan.
    for (const char* label :
         {"50001380", "50001380", "50001390", "50001400", "50003400", "50003410", "70000010"})
        user.scan(label);
    user.clickRow(0);
    user.press("ESTADO");
    gallery.shoot();
    user.press("PRODUCTO");
    user.clickRow(2);
    user.press("ELIMINAR PRODUCTO");
    user.clickRow(5);
    gallery.shoot();
    user.press("MODIFICAR PRODUCTO");
    user.fill("%Dto", "10");
    gallery.shoot("editor");
    user.press("ACEPTAR");
    user.type("pn");
    user.fill("Pagado", "100");
    user.press("Nuevo Pago");
    gallery.shoot("pagos");
    user.press("CANCELAR");
    user.press("VOLVER");
}

// Picks the highest number among the purchases paid, at least in part, by transfer. SQL's max over
// no rows is null, so the store must hold one such purchase.
PurchaseNumber paidByTransfer(Store& store)
{
    return PurchaseNumber(
        int(store.number("SELECT max(COD_COM) FROM COMPRA WHERE PAGADO > 0 AND FORPAG = 'TRANSFERENCIA'")));
}

void open(Gallery& gallery, PurchaseNumber number)
{
    // The number is captured by copy and the gallery by reference, so the gallery must still exist
    // when the callback runs.
    gallery.open([&gallery, number](QWidget* parent) { openPurchase(gallery.context, parent, number); });
}

void tourStoredPurchase(Gallery& gallery)
{
    Driver& user = gallery.user;
    open(gallery, paidByTransfer(gallery.store));
    gallery.shoot("stored");
    user.press("IMPRIMIR");
    gallery.shoot();
    for (const char* document : {"FACTURA", "O. COMPRA"}) {
        user.press(document);
        gallery.keepPrints();
    }
    user.press("VOLVER");
    user.press("PAGOS");
    gallery.shoot("historial");
    user.press("Resumen");
    gallery.keepPrints();
    user.press("VOLVER#1");
    user.press("VOLVER");
}

void tourLongPurchase(Gallery& gallery)
{
    Purchase purchase = readPurchase(gallery.store, paidByTransfer(gallery.store)).value();
    // Repeats the lines in order until there are 75. With 3 lines, positions 0 to 2 are copied to
    // 3 to 5, then position 3 copies a copy. It needs at least one line to start from.
    for (size_t position = 0; purchase.lines.size() < 75; ++position) {
        PurchaseLine line = purchase.lines[position];
        // The copy must not carry the key of the line it was made from.
        line.key = {};
        purchase.lines.push_back(line);
    }
    // Opened by the number that the save returns.
    open(gallery, savePurchase(gallery.store, purchase).purchase.number);
    gallery.user.press("PAGOS");
    gallery.user.press("Resumen");
    gallery.keepPrints("largo");
}

} // namespace

void tourPurchases(Gallery& gallery)
{
    tourNewPurchase(gallery);
    tourStoredPurchase(gallery);
    tourLongPurchase(gallery);
}

} // namespace tarvelo
