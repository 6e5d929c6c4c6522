/*
 * Photographs the employee screens: the search, the form as a first run shows it, the employee
 * types and the printed list. Forms are left with CANCELAR, so nothing typed here is accepted.
 */
#include "gallery/gallery.h"

namespace tarvelo {

void tourStaff(Gallery& gallery)
{
    Driver& user = gallery.user;
    gallery.go(Destination::Empleados);
    user.press("BUSCAR");
    gallery.shoot();
    user.press("NOMBRE");
    user.type(" ");
    gallery.shoot();
    user.press("VOLVER");

    gallery.go(Destination::Empleados, SetupMode::FirstRun);
    user.type("carmen");
    gallery.shoot("inicio");
    user.press("TIPO EMPLEADO");
    gallery.shoot("elegir");
    user.press("VOLVER");
    user.press("CANCELAR");

    gallery.go(Destination::TiposDeEmpleado);
    user.press("BUSCAR");
    user.type(" ");
    gallery.shoot("buscar");
    user.clickRow("DEPENDIENTE");
    user.press("MODIFICAR");
    // MODIFICAR on this type raises a message, which must be acknowledged before the picture.
    user.acknowledge();
    gallery.shoot();
    user.press("CANCELAR");
    user.press("VOLVER");

    gallery.go(Destination::ListadoEmpleados);
    gallery.shoot();
    gallery.keepPrints();
}

} // namespace tarvelo
