#include "gallery/gallery.h"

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
}

} // namespace tarvelo
