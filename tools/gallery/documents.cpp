#include "core/dates.h"
#include "gallery/gallery.h"
#include "pos/frmbusventa.h"
#include "purchases/frmbuscompra.h"
#include "transfers/frmbustran.h"

namespace tarvelo {
namespace {

void tourSearches(Gallery& gallery)
{
    Driver& user = gallery.user;
    gallery.open([&](QWidget* parent) { searchSale(gallery.context, parent); });
    gallery.shoot();
    user.press("VOLVER");

    gallery.open([&](QWidget* parent) { searchPurchase(gallery.context, parent); });
    gallery.shoot("vacia");
    user.choose("BUSCAR :", "FACTURA");
    user.press("PROVEEDOR");
    gallery.shoot();
    user.press("VOLVER");

    gallery.open([&](QWidget* parent) { searchTransfer(gallery.context, parent); });
    user.press("EMPLEADO");
    user.type("A");
    gallery.shoot();
    user.press("VOLVER");
}

/// Opens a list on the last months and shoots it.
void openList(Gallery& gallery, Destination list, const QString& lastDate, int months)
{
    const QDate today = gallery.desktop.today();
    gallery.go(list);
    gallery.user.type(formatDate(today.addMonths(-months)));
    gallery.user.fill(lastDate, formatDate(today));
    gallery.shoot();
}

void printAndLeave(Gallery& gallery)
{
    gallery.user.press("IMPRIMIR");
    gallery.keepPrints();
    gallery.user.press("VOLVER");
}

void tourTicketListing(Gallery& gallery)
{
    Driver& user = gallery.user;
    openList(gallery, Destination::ListadoTickets, "Hasta Fecha", 1);
    user.press("Imprimir");
    gallery.shoot();
    user.press("Totales");
    gallery.keepPrints();

    user.choose("Forma de Pago", "CONTADO");
    user.fill("% Redu.", "10");
    user.press("Opciones");
    gallery.shoot();
    user.press("MODIFICAR");
    user.answer(Answer::Yes);
    user.press("Opciones");
    user.press("ELIMINAR");
    user.clickRow(0);
    user.press("Selección");
    user.answer(Answer::Yes);
    user.answer(Answer::Yes);

    user.choose("Forma de Pago", "TODAS");
    user.fill("% Redu.", "5,5");
    user.clickRow(1);
    gallery.shoot("eliminar");
    user.press("Imprimir");
    gallery.shoot();
    user.press("Detalle");
    gallery.keepPrints();
    user.press("Volver");
    user.press("Volver");
}

} // namespace

void tourDocuments(Gallery& gallery)
{
    tourSearches(gallery);
    tourTicketListing(gallery);

    openList(gallery, Destination::Cobros, "Hasta Fecha :", 1);
    gallery.user.press("ESTADO");
    gallery.shoot();
    gallery.user.press("TODOS");
    printAndLeave(gallery);

    openList(gallery, Destination::Pagos, "Hasta Fecha :", 12);
    printAndLeave(gallery);
    openList(gallery, Destination::ListadoFacturas, "Hasta Fecha", 12);
    printAndLeave(gallery);
}

} // namespace tarvelo
