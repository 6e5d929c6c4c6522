/*
 * Moves articles between their rows and the Article struct, for the three tables that hold the
 * kinds. The kind picks the table and the code column, and kind and gender together pick the
 * SizeModel that names the stock and price columns. Reading follows only the article's own model,
 * while writing goes through the models of the whole kind. Inserting, updating and deleting all
 * end in the same update by code.
 */
#include "data/article.h"

namespace tarvelo {
namespace {

// Indexed by the number of a PriceField, so the order must be that of the enum: Oferta is 2 and
// finds &PriceSet::oferta.
constexpr std::array PriceMembers{&PriceSet::coste, &PriceSet::normal, &PriceSet::oferta, &PriceSet::precio};

Article articleFrom(const Row& row, ArticleKey key)
{
    // A word that names no gender falls back to the last one of the kind. This must be settled
    // first, because the gender decides which size columns are read below.
    const Gender gender = genderFromWord(row.text("GENERO")).value_or(gendersOf(key.kind).back());
    Article article{.key = key,
                    .codFisic = row.text("COD_FISIC"),
                    .descrip = row.text("DESCRIP"),
                    .genero = gender,
                    .brand = BrandCode(row.integer("COD_MAR")),
                    .family = FamilyCode(row.integer("COD_FAM")),
                    .season = SeasonCode(row.integer("COD_TEM")),
                    .colour = ColourCode(row.integer("COD_COL")),
                    .supplier = SupplierCode(row.integer("COD_PROV")),
                    .fechAlt = row.date("FECH_ALT"),
                    .foto = row.text("FOTO"),
                    .pventa = row.text("PVENTA") == priceModeWord(PriceMode::Normal) ? PriceMode::Normal
                                                                                     : PriceMode::Oferta,
                    .codBarras = row.text("COD_BARRAS"),
                    .esist = row.integer("ESIST")};
    const SizeModel& sizes = article.sizes();
    for (int slot = 0; slot < sizes.slotCount(); ++slot)
        article.stock.push_back(row.integer(sizes.stockColumn(slot)));
    // An accessory has no slots but one band, so it ends with an empty `stock` and a single
    // PriceSet.
    for (int band = 0; band < sizes.bandCount(); ++band) {
        PriceSet& prices = article.prices.emplace_back();
        for (const PriceField field : AllPriceFields)
            prices[field] = row.money(sizes.priceColumn(band, field));
    }
    return article;
}

// The barcode and the code are left out, so an update cannot change them.
Fields fieldsOf(const Article& article)
{
    Fields fields{{"COD_FISIC", article.codFisic},
                  {"DESCRIP", article.descrip},
                  {"GENERO", genderWord(article.genero)},
                  {"COD_MAR", article.brand},
                  {"COD_FAM", article.family},
                  {"COD_TEM", article.season},
                  {"COD_COL", article.colour},
                  {"COD_PROV", article.supplier},
                  {"FECH_ALT", article.fechAlt},
                  {"FOTO", article.foto},
                  {"PVENTA", priceModeWord(article.pventa)},
                  {"ESIST", article.esist}};
    // Going through every gender's columns clears the old ones when an article changes gender. The
    // comparison is by address, so of() and allOf() must hand out the same objects.
    for (const SizeModel* sizes : SizeModel::allOf(article.key.kind)) {
        const bool own = sizes == &article.sizes();
        // at() throws when `stock` has fewer entries than the gender has slots, so a caller must
        // size `stock` and `prices` to sizes() beforehand.
        for (int slot = 0; slot < sizes->slotCount(); ++slot)
            fields.push_back({sizes->stockColumn(slot), own ? article.stock.at(size_t(slot)) : 0});
        for (int band = 0; band < sizes->bandCount(); ++band) {
            const PriceSet prices = own ? article.prices.at(size_t(band)) : PriceSet();
            for (const PriceField field : AllPriceFields)
                fields.push_back({sizes->priceColumn(band, field), prices[field]});
        }
    }
    return fields;
}

void update(Store& store, ArticleKey key, const Fields& fields)
{
    store.update(articleTable(key.kind), fields, articleCodeColumn(key.kind) + " = ?", {key.code});
}

} // namespace

// The kind's number is the index, so the names must stay in the order of Kind.
QString articleTable(Kind kind)
{
    return std::array{"ZAPATOS", "TEXTIL", "COMPLEMENTOS"}[size_t(kind)];
}

QString articleCodeColumn(Kind kind)
{
    return std::array{"COD_ZAP", "COD_TEX", "COD_COM"}[size_t(kind)];
}

Money& PriceSet::operator[](PriceField field)
{
    return this->*PriceMembers[size_t(field)];
}

Money PriceSet::operator[](PriceField field) const
{
    return this->*PriceMembers[size_t(field)];
}

std::optional<Article> readArticle(Store& store, ArticleKey key)
{
    return store.row(QString("SELECT * FROM %1 WHERE %2 = ? AND NOT DELETED")
                         .arg(articleTable(key.kind), articleCodeColumn(key.kind)),
                     {key.code}, [key](const Row& row) { return articleFrom(row, key); });
}

ArticleKey insertArticle(Store& store, const Article& article)
{
    const Kind kind = article.key.kind;
    Transaction transaction(store);
    // The barcode is made from the code, which exists only once the row is inserted; hence a
    // second write, in the same transaction. The code and barcode that `article` brings are
    // ignored.
    const ArticleKey key{kind, ArticleCode(store.insert(articleTable(kind), fieldsOf(article)))};
    update(store, key, {{"COD_BARRAS", storedBarcode(key, article.genero)}});
    transaction.commit();
    return key;
}

void updateArticle(Store& store, const Article& article)
{
    update(store, article.key, fieldsOf(article));
}

// The row is only marked, and readArticle and the searches then pass over it.
void deleteArticle(Store& store, ArticleKey key)
{
    update(store, key, {{"DELETED", true}});
}

} // namespace tarvelo
