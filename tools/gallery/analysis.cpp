#include "gallery/gallery.h"

#include <QScopedValueRollback>

namespace tarvelo {
namespace {

void keepPrints(Gallery& gallery, const QStringList& choices)
{
    for (const QString& choice : choices) {
        gallery.user.press("IMPRIMIR");
        gallery.user.press(choice);
        gallery.keepPrints();
    }
}

/// Shoots the screen that a button opens, and leaves it.
void shootBehind(Gallery& gallery, const QString& button, const QString& variant = {})
{
    gallery.user.press(button);
    if (gallery.user.message())
        throw Failure(button + " was refused: " + gallery.user.message()->text);
    gallery.shoot(variant);
    gallery.user.key(Qt::Key_Escape);
}

void tourProfitBySales(Gallery& gallery)
{
    Driver& user = gallery.user;
    gallery.go(Destination::GananciasPorVentas);
    gallery.shoot("empty");
    for (const QString period : {"DIARIO", "TRIMESTRAL"}) {
        user.press(period);
        shootBehind(gallery, "GRAFICA", period.toLower());
    }
    gallery.shoot();
    shootBehind(gallery, "FORMA DE PAGO");
    shootBehind(gallery, "IMPRIMIR");
    keepPrints(gallery, {"Detalle", "Totales", "Resumen"});
    user.press("Calendarios");
    user.fill("Desde Fecha", "01012025");
    user.fill("Hasta Fecha", "31122025");
    gallery.shoot("range");

    user.press("No Calendarios");
    const QScopedValueRollback endOfYear(gallery.desktop.clock, QDate(2025, 12, 31).startOfDay());
    user.press("ANUAL");
    shootBehind(gallery, "GRAFICA", "anual");
    user.press("VOLVER");
}

void tourProfitByProducts(Gallery& gallery)
{
    Driver& user = gallery.user;
    gallery.go(Destination::GananciasPorProductos);
    user.press("ANUAL");
    gallery.shoot();
    keepPrints(gallery, {"Detalle", "Totales"});
    user.clickRow("CALZADO");
    gallery.shoot();
    user.press("Numeración");
    gallery.shoot("sizes");
    user.press("PRODUCTOS");
    gallery.shoot();
    user.press("CALZADO");
    user.press("DESCRIPCION");
    user.choose("GENERO", "SEÑORA");
    gallery.shoot("filter");
    user.press("VOLVER");
}

void tourExpenses(Gallery& gallery, Destination destination, const QString& period)
{
    gallery.go(destination);
    gallery.user.press(period);
    gallery.shoot();
    shootBehind(gallery, "GRAFICA", period.toLower());
    keepPrints(gallery, {"Detalle", "Totales"});
    gallery.user.press("VOLVER");
}

void tourTransferListing(Gallery& gallery)
{
    gallery.go(Destination::ListadoTraspasos);
    gallery.user.press("TRIMESTRAL");
    gallery.shoot();
    shootBehind(gallery, "GRAFICA");
    gallery.user.press("IMPRIMIR");
    gallery.keepPrints();
    gallery.user.press("VOLVER");
}

} // namespace

void tourAnalysis(Gallery& gallery)
{
    tourProfitBySales(gallery);
    tourProfitByProducts(gallery);
    tourExpenses(gallery, Destination::GastosPorCompras, "ANUAL");
    tourExpenses(gallery, Destination::GastosPorProductos, "TRIMESTRAL");
    tourTransferListing(gallery);
}

} // namespace tarvelo
