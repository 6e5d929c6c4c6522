/*
 * Gathers what two printed documents say about one article: the full sheet and the shop-window
 * card. Both start from commonValues(), add one row per price band through bandRow() and name the
 * layout that layoutsOf() picks. The sheet also carries two side tables, for the classification
 * and for the stock of each size. Names and size labels are read from the store on each call.
 */
#include "labels/article_reports.h"

#include "core/dates.h"
#include "core/ean.h"
#include "data/lookups.h"
#include "data/settings.h"
#include "labels/label_plan.h"
#include "masters/supplier.h"

#include <QFileInfo>

namespace tarvelo {
namespace {

// The names of the two report layouts that serve the same sort of article.
struct Layouts {
    const char* sheet;
    const char* card;
};

// Articles without sizes share one pair of layouts; the others are looked up by kind and gender.
Layouts layoutsOf(const Article& article)
{
    // By kind and gender.
    static constexpr Layouts Sized[2][4] = {
        {{"productocz", "cartelz"},
         {"productoaz", "cartelaz"},
         {"productonz", "cartelnz"},
         {"productosz", "cartelz"}},
        {{"productoct", "cartelt"},
         {"productoat", "cartelat"},
         {"productont", "cartelnt"},
         {"productost", "cartelt"}},
    };
    if (!article.sizes().hasSizes())
        return {"productoc", "cartelc"};
    // The table has only two kinds, so the check for sizes must come first. Its rows and columns
    // rely on the numeric order of Kind and of the genders.
    return Sized[size_t(article.key.kind)][size_t(article.genero)];
}

// VER is empty at the normal price and "1" in any other price mode.
ReportValues commonValues(const Article& article)
{
    return {{"DESCRIP", article.descrip},
            {"CFISICO", physicalCodeOf(article)},
            {"VER", article.pventa == PriceMode::Normal ? "" : "1"}};
}

ReportRows classificationOf(Store& store, const Article& article)
{
    const Kind kind = article.key.kind;
    // The rows are printed from this list, so its order is the order of the table.
    const std::pair<QString, QString> facts[] = {
        {"Código", QString::number(article.key.code.value())},
        {"Código físico", physicalCodeOf(article)},
        {"Género", genderWord(article.genero)},
        {"Marca", nameOf(brands(store, kind), article.brand.value())},
        {"Familia", nameOf(families(store, kind), article.family.value())},
        {"Temporada", nameOf(seasons(store), article.season.value())},
        {"Color", nameOf(colours(store), article.colour.value())},
        {"Se vende a precio", priceModeWord(article.pventa)},
        {"Fecha de alta", formatDate(article.fechAlt)},
    };
    ReportRows rows;
    for (const auto& [caption, value] : facts)
        rows.push_back({{"CAPTION", caption}, {"VALUE", value}});
    return rows;
}

/// "20 - 23": the first and last of the band's labels that are not blank.
QString sizesOfBand(const SizeModel& model, const QStringList& sizes, int band)
{
    QStringList named;
    for (int slot = model.firstSlotOf(band); slot <= model.lastSlotOf(band); ++slot) {
        if (const QString size = sizes.value(slot).trimmed(); !size.isEmpty())
            named << size;
    }
    // Labels "20", "21", "" and "23" give "20 - 23". A lone label stands without a dash, and a
    // band with none gives an empty text.
    return named.size() < 2 ? named.value(0) : named.first() + " - " + named.last();
}

// The cost is left out on purpose of this shared row: articleSheet() adds it when the login may
// see it, and the card has none.
ReportValues bandRow(const Article& article, const QStringList& sizes, int band)
{
    const PriceSet& prices = article.prices.at(size_t(band));
    return {{"TALLAS", sizesOfBand(article.sizes(), sizes, band)},
            {"VNORMAL", prices.normal.toString()},
            {"VOFERTA", prices.oferta.toString()},
            {"PRECIO", prices.precio.toString()}};
}

ReportRows stockPerSize(Store& store, const Article& article, const QStringList& sizes)
{
    // Only footwear has US sizes. For the other kinds the list is empty, and value() below then
    // yields an empty text instead of failing.
    const QStringList usSizes =
        article.key.kind == Kind::Calzado ? usSizeLabels(store, article.genero) : QStringList();
    ReportRows rows;
    // There is one row per label, so the article's stock must have at least as many slots as there
    // are labels.
    for (int slot = 0; slot < sizes.size(); ++slot)
        rows.push_back({{"TALLA", sizes[slot].trimmed()},
                        {"USA", usSizes.value(slot).trimmed()},
                        {"UNIDADES", QString::number(article.stock.at(size_t(slot)))}});
    return rows;
}

} // namespace

ArticleReport articleSheet(Store& store, const Article& article, const Login& login)
{
    const QStringList sizes = sizeLabels(store, article.key.kind, article.genero);
    const QString symbol = strToEan13(article.codBarras).text;
    // When no supplier is found, a default one takes its place, and the sheet is still made.
    const Supplier supplier = readSupplier(store, article.supplier).value_or(Supplier());
    ReportData data{commonValues(article)};
    // A photo is only a path, which may lead nowhere on this workstation.
    data.values.insert({{"FOTO", QFileInfo(article.foto).isFile() ? article.foto : QString()},
                        {"ESIST", QString::number(article.esist)},
                        {"LCCODBAR", symbol},
                        {"LCTEXTO", eanDigits(symbol)},
                        {"PROVEEDOR", supplier.nomb},
                        {"NIF", supplier.nif},
                        {"TEL1", supplier.tel1},
                        {"WITH_COSTS", login.hidesCosts() ? "" : "1"}});
    for (int band = 0; band < article.sizes().bandCount(); ++band) {
        ReportValues& row = data.rows.emplace_back(bandRow(article, sizes, band));
        // For a login that hides costs the COSTE key is absent from the row, not merely blank, so
        // no cost reaches the report data. WITH_COSTS tells the layout the same.
        if (!login.hidesCosts())
            row["COSTE"] = article.prices.at(size_t(band)).coste.toString();
    }
    data.tables["FACTS"] = classificationOf(store, article);
    data.tables["SIZES"] = stockPerSize(store, article, sizes);
    return {layoutsOf(article).sheet, data};
}

ArticleReport priceCard(Store& store, const Article& article)
{
    const SizeModel& model = article.sizes();
    const QStringList sizes = sizeLabels(store, article.key.kind, article.genero);
    ReportData data{commonValues(article)};
    // The entry for "any brand" is no brand to advertise.
    if (article.brand != anyBrand(article.key.kind))
        data.values["MARCA"] = nameOf(brands(store, article.key.kind), article.brand.value());
    for (int band = 0; band < model.bandCount(); ++band) {
        // A price of 0 was never entered, and must not stand in the shop window.
        const PriceSet& prices = article.prices.at(size_t(band));
        // Only banded articles lose a row here. An article with a single price keeps its row even
        // at 0.
        if (model.isBanded() && prices.precio.isZero())
            continue;
        ReportValues& row = data.rows.emplace_back(bandRow(article, sizes, band));
        // Removing the key, rather than leaving it, keeps a zero normal price off the card while
        // the row's other prices stay.
        if (prices.normal.isZero())
            row.remove("VNORMAL");
    }
    return {layoutsOf(article).card, data};
}

} // namespace tarvelo
