/*
 * Plays a day at the till and keeps pictures and printouts of it: a sale is rung up, collected,
 * then partly returned, and more tickets follow under other settings. The steps share one open
 * sales screen and one store, so each helper starts where the one before it stopped. Changing the
 * order changes what the later key presses act on.
 */
#include "core/ean.h"
#include "core/text.h"
#include "data/article_search.h"
#include "gallery/gallery.h"

namespace tarvelo {
namespace {

// Scans the first article that the search finds for this kind and description, so at least one
// must match. The slot counts only for an article with sizes.
void scan(Gallery& gallery, Kind kind, const QString& descrip, int slot = 0)
{
    const ArticleKey key = searchArticles(gallery.store, {.kind = kind, .descrip = descrip}).at(0).key;
    const Article article = readArticle(gallery.store, key).value();
    QString digits = article.codBarras;
    // The stored code's last two digits give way to the size: ten digits plus size code 37 end in
    // 37, and code 5 would be padded to 05. That makes the twelve digits an EAN-13 code carries
    // before its check digit.
    if (article.sizes().hasSizes())
        digits = digits.first(10) + QString::asprintf("%02d", article.sizes().sizeCode(slot));
    gallery.user.scan(eanDigits(strToEan13(digits).text));
}

// Leaves the sale open on the screen, since collectAndPrint goes on to collect it.
void ringUp(Gallery& gallery)
{
    Driver& user = gallery.user;
    scan(gallery, Kind::Calzado, "BOTIN", 4);
    scan(gallery, Kind::Textil, "CAMISA", 3);
    // The same shirt in the same size again, so the sale meets a repeated scan.
    scan(gallery, Kind::Textil, "CAMISA", 3);
    scan(gallery, Kind::Complementos, "CINTURON");
    scan(gallery, Kind::Complementos, "BUFANDA");
    user.clickRow(3);
    user.type("a");
    user.clickRow(1);
    user.type("m");
    gallery.shoot();
    user.press("CANCELAR");
    user.type("u10");
    gallery.shoot();
    user.press("ACEPTAR");
    gallery.shoot();
    // An amount off the whole sale that no percentage meets to the cent.
    user.type("s");
    user.fill("Descuento € :", "17,95");
    gallery.shoot("venta");
    // The amount is dropped after its picture; the u10 step above was accepted instead.
    user.press("CANCELAR");

    user.type("cdB");
    gallery.shoot("search");
    user.press("TEXTIL");
    user.press("DESCRIPCION");
    user.type("CAMISA");
    gallery.shoot("textile");
    user.press("COMPLEMENT.");
    user.press("DESCRIPCION");
    gallery.shoot("accessories");
    user.press("EMPLEADO");
    gallery.shoot("salespeople");
    user.press("MARTA");
    user.type("e");
    gallery.shoot();
    user.press("VOLVER");
}

void collectAndPrint(Gallery& gallery)
{
    Driver& user = gallery.user;
    user.type("r200");
    gallery.shoot();
    user.press("ACEPTAR");
    gallery.shoot();
    user.press("TICK + REGA");
    gallery.shoot();
    user.press("CON");
    gallery.keepPrints();
}

void takeBack(Gallery& gallery)
{
    Driver& user = gallery.user;
    user.type("b");
    // Takes the last row, whatever the number of rows: with 6 listed it clicks index 5. The list
    // must not be empty.
    user.clickRow(int(user.rows().size()) - 1);
    gallery.shoot("collected");
    user.press("TICKET");
    user.press("REGALO");
    user.press("SIN");
    user.type("d");
    gallery.shoot();
    user.press("PRODUCTOS");
    user.clickRow(0);
    user.press("Mas");
    user.clickRow(1);
    gallery.shoot();
    user.press("ACEPTAR");
    gallery.shoot("return");
    user.type("r");
    gallery.shoot();
    user.press("ACEPTAR");
    user.press("TICKET");
    gallery.keepPrints();
}

} // namespace

void tourPos(Gallery& gallery)
{
    Driver& user = gallery.user;
    gallery.store.update("CONTENEDOR", {{"EXISTEN", 0}});
    gallery.go(Destination::Venta);
    gallery.shoot("empty");
    ringUp(gallery);
    collectAndPrint(gallery);
    takeBack(gallery);

    // Both changes are made while the sales screen stays open, ahead of the next sale.
    gallery.store.update("TPV", {{"LOGO", 2}});
    gallery.desktop.clock.setDate({2026, 12, 22});
    user.type("a25");
    gallery.shoot();
    user.press("CONTADO");
    gallery.keepPrints();
    // The same tickets without the logo.
    for (const char* gift : {"SIN", "CON"}) {
        scan(gallery, Kind::Complementos, "CINTURON");
        // Wrapping one side in a QString compares the text, not the two pointers. Only the second
        // ticket goes through the u10 step.
        if (gift == QString("CON")) {
            user.clickRow(0);
            user.type("u10");
            user.press("ACEPTAR");
        }
        user.type("r100");
        user.press("ACEPTAR");
        user.press("TICK + REGA");
        user.press(gift);
        gallery.keepPrints();
    }
    // A printer that takes no raw job opens the drawer on a page.
    gallery.desktop.canSendRaw = false;
    user.press("CAJON");
    gallery.keepPrints();
    // Put back, so that only the one press of CAJON runs without raw jobs.
    gallery.desktop.canSendRaw = true;

    // The rows go straight into the table, so the name is passed through encript1 here. This comes
    // last because the forty extra names stay in the store.
    for (int number = 1; number <= 40; ++number)
        gallery.store.insert("DEPENDIENTES", {{"NOMBRE", encript1(QString("EXTRA %1").arg(number))}});
    user.press("EMPLEADO");
    gallery.shoot("many-salespeople");
}

} // namespace tarvelo
