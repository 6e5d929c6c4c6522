/*
 * Photographs the screens of the shop's master records: the short name lists, the banks and the
 * suppliers, with the suppliers' printouts. The three tours run in turn on one Gallery, and each
 * opens its own screens through gallery.go.
 */
#include "gallery/gallery.h"

namespace tarvelo {
namespace {

void tourNames(Gallery& gallery)
{
    using enum Destination;
    Driver& user = gallery.user;
    // One script serves all these screens, so each must offer BUSCAR, take typed text after it and
    // close on VOLVER.
    for (const Destination destination :
         {Colores, Temporadas, TiposDeProveedor, Tiendas, FormasDePago, Ivas, FamiliasCalzado, FamiliasTextil,
          FamiliasComplementos, MarcasCalzado, MarcasTextil, MarcasComplementos}) {
        gallery.go(destination);
        user.press("BUSCAR");
        user.type(" ");
        gallery.shoot();
        user.press("VOLVER");
    }

    gallery.go(Colores);
    gallery.shoot("vacia");
    user.press("NUEVO");
    user.type("burdeos");
    gallery.shoot("nuevo");
    // Cancelled, not accepted: the typed colour is there for the picture only.
    user.press("CANCELAR");
    user.press("VOLVER");
}

void tourBanks(Gallery& gallery)
{
    Driver& user = gallery.user;
    gallery.go(Destination::Bancos);
    user.press("BUSCAR");
    gallery.shoot();
    user.press("NOMBRE");
    user.type(" ");
    gallery.shoot();
    user.press("VOLVER");
}

void tourSuppliers(Gallery& gallery)
{
    Driver& user = gallery.user;
    gallery.go(Destination::Proveedores);
    user.press("BUSCAR");
    user.press("NOMBRE");
    user.type(" ");
    gallery.shoot();
    // The row is picked by its text, so the supplier must be in the store under this name.
    user.clickRow("HORMAS DEL VINALOPO S.L.");
    gallery.shoot();
    user.press("IMPRIMIR");
    gallery.keepPrints();
    user.press("MODIFICAR");
    gallery.shoot("modificar");
    user.press("CANCELAR");
    user.press("VOLVER");

    gallery.go(Destination::ListadoProveedores);
    gallery.keepPrints();
}

} // namespace

void tourMasters(Gallery& gallery)
{
    tourNames(gallery);
    tourBanks(gallery);
    tourSuppliers(gallery);
}

} // namespace tarvelo
