#include "articles/article_screen.h"
#include "gallery/gallery.h"

namespace tarvelo {
namespace {

void dismissWarnings(Driver& user)
{
    while (user.message())
        user.acknowledge();
}

void find(Driver& user, const QString& descrip)
{
    user.press("BUSCAR");
    user.press("DESCRIPCION");
    user.type(descrip);
    user.clickRow(0);
    dismissWarnings(user);
}

void tourFootwear(Gallery& gallery)
{
    Driver& user = gallery.user;
    gallery.store.update("ZAPATOS", {{"FOTO", gallery.photoOf("shoe")}});

    gallery.go(Destination::Calzado);
    gallery.shoot("empty");
    user.press("BUSCAR");
    gallery.shoot("opening");
    user.press("DESCRIPCION");
    user.type("%");
    gallery.shoot();
    user.clickRow("MOCASIN PIEL COSIDO A MANO");
    dismissWarnings(user);
    gallery.shoot();
    find(user, "MERCEDITA");
    user.press("MODIFICAR");
    user.press("ADELANTE");
    gallery.shoot("editing");
    user.choose("Género :", "NIÑO");
    user.press("GUARDAR");
    gallery.shoot("sold-out");
    dismissWarnings(user);
    user.press("VOLVER");
}

} // namespace

void tourArticles(Gallery& gallery)
{
    Driver& user = gallery.user;
    tourFootwear(gallery);

    gallery.go(Destination::Textil);
    find(user, "CAMISA");
    gallery.shoot();
    user.press("VOLVER");
    gallery.open([&gallery](QWidget* parent) {
        viewArticle(gallery.context, parent, {Kind::Textil, ArticleCode(6)});
    });
    gallery.shoot("view");
    user.press("VOLVER");

    gallery.go(Destination::Complementos);
    find(user, "BOLSO");
    user.press("DUPLICAR");
    gallery.shoot();
    user.press("CANCELAR");
    user.press("VOLVER");
}

} // namespace tarvelo
