/*
 * Photographs a stock transfer from entry to return, then prints a long one. The lines come from
 * scanned labels and from a search, and the transfer is saved, printed and partly returned. At the
 * end a stored transfer is stretched to 60 lines behind the screen's back and found again by its
 * number.
 */
#include "gallery/gallery.h"
#include "transfers/transfer_store.h"

namespace tarvelo {

void tourTransfers(Gallery& gallery)
{
    Driver& user = gallery.user;
    gallery.store.update("CONTENEDOR", {{"EXISTEN", 0}});
    gallery.store.update("ZAPATOS", {{"ZS5", 6}, {"ZC8", 6}, {"ZA9", 6}});
    gallery.go(Destination::Traspasos);
    gallery.shoot("vacio");

    user.press("NUEVO");
    user.fill("Tienda :", "LA PLAZA SORIA");
    user.fill("Observaciones del Traspaso :", "Reposición para el escaparate de primavera");
    user.press("Código de barras");
    for (const char* label : {"50001380", "50001380", "50005420", "70000010", "70000030", "70000020"})
        user.scan(label);
    gallery.shoot("nuevo");

    user.press("INVENTARIO");
    user.clickRow("BUFANDA LANA");
    user.press("ELIMINAR");
    // ELIMINAR asks before it removes the line.
    user.answer(Answer::Yes);
    user.clickRow(0);
    gallery.shoot("lineas");

    user.press("CALZADO");
    user.press("DESCRIPCION");
    user.type("B");
    gallery.shoot("busqueda");
    user.clickRow("BOTA DE AGUA LUNARES", "Productos");
    user.choose("NUMERO :", "28");
    user.press("VOLVER");
    user.press("GUARDAR");
    gallery.shoot();
    user.press("IMPRIMIR");
    gallery.keepPrints();

    user.press("DEVOLVER");
    user.press("PRODUCTOS");
    user.clickRow(0);
    user.press("Mas");
    gallery.shoot();
    user.press("ACEPTAR");
    gallery.shoot("devolucion");

    // Takes the transfer numbered one below that on the screen: a field showing 13 gives 12.
    Transfer transfer =
        readTransfer(gallery.store, TransferNumber(user.reads("Nº Traspaso :").toInt() - 1)).value();
    // Copies lines from the front until there are 60, so at least one must exist. Each copy gets
    // an empty key, as it is not the stored line.
    for (size_t position = 0; transfer.lines.size() < 60; ++position) {
        Line line = transfer.lines[position];
        line.key = {};
        transfer.lines.push_back(line);
    }
    saveTransfer(gallery.store, transfer);
    // The save went past the screen, so the transfer is searched for again before printing.
    user.press("BUSCAR");
    user.press("Nº TRASPASO");
    user.type(QString::number(transfer.number.value()));
    user.clickRow(0);
    user.press("IMPRIMIR");
    gallery.keepPrints("largo");
}

} // namespace tarvelo
