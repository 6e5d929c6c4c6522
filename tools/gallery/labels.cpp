#include "data/article_search.h"
#include "gallery/gallery.h"
#include "labels/label_store.h"
#include "labels/print_article.h"

namespace tarvelo {
namespace {

void openPrintChooser(Gallery& gallery, ArticleKey key)
{
    gallery.open([&gallery, key](QWidget* parent) {
        printArticle(gallery.context, parent, readArticle(gallery.store, key).value());
    });
}

void tourSetup(Gallery& gallery)
{
    Driver& user = gallery.user;
    gallery.store.update("TPV", {{"ETIQZAP", 1}, {"ETIQTEX", 4}, {"ETIQCOM", 2}, {"CONTETIQ1", 12}});
    for (const Destination setup :
         {Destination::EtiquetasCalzado, Destination::EtiquetasTextil, Destination::EtiquetasComplementos}) {
        gallery.go(setup);
        gallery.shoot();
        user.press("MODIFICAR");
        user.press("ELEGIR AL IMPRIMIR.");
        if (setup == Destination::EtiquetasCalzado)
            gallery.shoot("editing");
        user.press("GUARDAR");
        user.press("VOLVER");
    }
}

void tourPrompts(Gallery& gallery)
{
    openPrintChooser(gallery, {Kind::Calzado, ArticleCode(1)});
    for (const char* button : {"ETIQUETAS", "ACEPTAR", "CANCELAR", "57X32mm", "CANCELAR"}) {
        gallery.shoot();
        gallery.user.press(button);
    }
}

void printEveryFormat(Gallery& gallery, Kind kind)
{
    Driver& user = gallery.user;
    gallery.store.update("TPV", {{"CONTETIQ1", 2}, {"CONTETIQ2", 2}});
    for (const LabelFormat& format : LabelFormats) {
        openPrintChooser(gallery, {kind, ArticleCode(1)});
        user.press("ETIQUETAS");
        if (kind != Kind::Complementos) {
            user.choose(kind == Kind::Calzado ? "Número :" : "Talla :", "38");
            user.press("ACEPTAR");
        }
        user.press(format.name);
        user.type(format.isSheet() ? "14" : "1");
        user.press("ACEPTAR");
        if (!format.isSheet())
            user.acknowledge();
    }
    gallery.keepPrints();
}

void printSheetsAndCards(Gallery& gallery, Kind kind)
{
    for (const ArticleRow& row : searchArticles(gallery.store, {kind})) {
        const bool onOffer = readArticle(gallery.store, row.key)->pventa == PriceMode::Oferta;
        for (const QString button : {"PRODUCTO", "CARTEL"}) {
            openPrintChooser(gallery, row.key);
            gallery.user.press(button);
            gallery.keepPrints(onOffer && button == "CARTEL" ? "oferta" : "");
        }
    }
}

} // namespace

void tourLabels(Gallery& gallery)
{
    tourSetup(gallery);
    tourPrompts(gallery);
    gallery.store.update("ZAPATOS", {{"FOTO", gallery.photoOf("shoe")}});
    gallery.store.update("TEXTIL", {{"FOTO", gallery.photoOf("shirt")}});
    for (const Kind kind : AllKinds) {
        printEveryFormat(gallery, kind);
        printSheetsAndCards(gallery, kind);
    }
}

} // namespace tarvelo
