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

void printEveryFormat(Gallery& gallery, Kind kind, const QString& variant = {})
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
    gallery.keepPrints(variant);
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

/// The widest that a description, a physical code and prices on offer get, to see that they still read.
Article lengthen(Gallery& gallery, ArticleKey key)
{
    Article article = readArticle(gallery.store, key).value();
    article.descrip = "ZAPATILLA DEPORTIVA DE RUNNING MALLA GTX";
    article.codFisic = "WX4471-09";
    article.pventa = PriceMode::Oferta;
    for (PriceSet& prices : article.prices)
        prices = {.coste = 612.40_eur, .normal = 1234.50_eur, .oferta = 1099_eur, .precio = 1099_eur};
    updateArticle(gallery.store, article);
    return article;
}

void printLongest(Gallery& gallery, Kind kind)
{
    const Article adults = lengthen(gallery, {kind, ArticleCode(1)});
    printEveryFormat(gallery, kind, "largo");
    std::vector<ArticleKey> keys{adults.key};
    if (kind != Kind::Complementos) {
        const std::vector<ArticleRow> children =
            searchArticles(gallery.store, {.kind = kind, .gender = Gender::Nino});
        keys.push_back(lengthen(gallery, children.at(0).key).key);
    }
    for (const ArticleKey& key : keys) {
        for (const QString button : {"PRODUCTO", "CARTEL"}) {
            openPrintChooser(gallery, key);
            gallery.user.press(button);
            gallery.keepPrints("largo");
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
    for (const Kind kind : AllKinds)
        printLongest(gallery, kind);
}

} // namespace tarvelo
