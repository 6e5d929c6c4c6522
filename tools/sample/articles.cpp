/*
 * Fills the sample shop with articles made from a fixed table of models. For each model the names
 * of brand, family, season and colour are turned into keys, prices and stock are worked out, and
 * the article is inserted and read back into sample.articles. The suppliers must be in the sample
 * beforehand, as articles refer to them by position.
 */
#include "masters/name_file.h"
#include "sample/sample.h"

namespace tarvelo {
namespace {

// One row of the table below; the names are plain text here and become keys in addArticles.
struct Model {
    Kind kind;
    Gender gender;
    const char* descrip;
    const char* family;
    const char* brand;
    const char* colour;
    const char* season;
    // The normal price of the first size band; stockUp derives the others from it.
    Money price;
    // Left out in the table for models that are not on offer.
    PriceMode mode = PriceMode::Normal;
};

using enum Kind;
using enum Gender;
// Tours in tools/gallery look for some of these descriptions by their text, such as BUFANDA LANA,
// so a renamed model has to be renamed there too.
const Model Models[] = {
    {Calzado, Senora, "BOTIN PIEL CREMALLERA", "BOTINES", "ALMENAR", "NEGRO", "INVIERNO", 79.95_eur},
    {Calzado, Senora, "SANDALIA CUÑA ESPARTO", "SANDALIAS", "ALMENAR", "CRUDO", "VERANO", 45.95_eur,
     PriceMode::Oferta},
    {Calzado, Senora, "SALON ANTE TACON MEDIO", "VESTIR", "VEREDA", "ROJO", "INVIERNO", 64.95_eur},
    {Calzado, Senora, "BAILARINA CHAROL LAZO", "VESTIR", "VEREDA", "AZUL MARINO", "VERANO", 39.95_eur},
    {Calzado, Caballero, "MOCASIN PIEL COSIDO A MANO", "VESTIR", "VEREDA", "MARRON", "INVIERNO", 89.95_eur},
    {Calzado, Caballero, "BOTA MONTAÑA IMPERMEABLE", "BOTINES", "CIERZO", "MARRON", "INVIERNO", 109.95_eur},
    {Calzado, Caballero, "DEPORTIVA LONA CORDONES", "DEPORTIVAS", "CIERZO", "BLANCO", "VERANO", 34.95_eur,
     PriceMode::Oferta},
    {Calzado, Nino, "DEPORTIVA VELCRO PUNTERA", "DEPORTIVAS", "TROTIN", "AZUL MARINO", "INVIERNO", 29.95_eur},
    {Calzado, Nina, "MERCEDITA PIEL HEBILLA", "COLEGIAL", "TROTIN", "NEGRO", "INVIERNO", 32.95_eur},
    {Calzado, Nina, "BOTA DE AGUA LUNARES", "BOTINES", "TROTIN", "ROJO", "INVIERNO", 19.95_eur,
     PriceMode::Oferta},
    {Textil, Caballero, "CAMISA LINO MANGA LARGA", "CAMISAS", "URDIMBRE", "BLANCO", "VERANO", 34.95_eur},
    {Textil, Caballero, "PANTALON CHINO ALGODON", "PANTALONES", "URDIMBRE", "CRUDO", "VERANO", 44.95_eur},
    {Textil, Senora, "VESTIDO PUNTO CANALE", "VESTIDOS", "LANZADERA", "VERDE", "INVIERNO", 54.95_eur},
    {Textil, Senora, "ABRIGO PAÑO CRUZADO", "ABRIGOS", "LANZADERA", "MARRON", "INVIERNO", 129.95_eur,
     PriceMode::Oferta},
    {Textil, Nino, "SUDADERA CAPUCHA", "PUNTO", "OVILLO", "VERDE", "INVIERNO", 21.95_eur},
    {Textil, Nina, "VESTIDO FLORES VOLANTE", "VESTIDOS", "OVILLO", "ROJO", "VERANO", 24.95_eur},
    {Complementos, Caballero, "CINTURON TRENZADO", "CINTURONES", "CURTIDO", "MARRON", "VERANO", 19.90_eur},
    {Complementos, Unisex, "BUFANDA LANA", "BUFANDAS", "MERINA", "VERDE", "INVIERNO", 14.50_eur},
    {Complementos, Senora, "BOLSO BANDOLERA PIEL", "BOLSOS", "CURTIDO", "NEGRO", "INVIERNO", 59.95_eur},
    {Complementos, Unisex, "CREMA INCOLORA PARA CALZADO", "CUIDADO", "CURTIDO", "BLANCO", "INVIERNO",
     4.50_eur},
    {Complementos, Senora, "PAÑUELO SEDA ESTAMPADO", "BUFANDAS", "MERINA", "AZUL MARINO", "VERANO", 24.95_eur,
     PriceMode::Oferta},
};

/// The key of the row of that name, which is added if the file lacks it.
int keyOf(Store& store, const NameFile& file, const QString& name)
{
    const std::vector<NameRecord> present = findNames(store, file, name);
    // The rows found are compared with the whole name, so one that merely resembles it is not
    // reused.
    const auto found = std::ranges::find(present, name, &NameRecord::name);
    return found != present.end() ? found->code.value() : saveName(store, file, {.name = name});
}

// Fills in prices, stock by size and total stock. The article must already have its kind and price
// mode, and must not be inserted yet.
void stockUp(Sample& sample, Article& article, Money price)
{
    const SizeModel& sizes = article.sizes();
    for (int band = 0; band < sizes.bandCount(); ++band) {
        // Each band costs 2 euros more than the one before: a model at 79.95 sells at 81.95 in the
        // second band and 83.95 in the third.
        const Money normal = price + 2_eur * band;
        // A fifth off the band's normal price, so 79.95 becomes 63.96. It is recorded for every
        // band, but is the selling price only for a model on offer.
        const Money oferta = normal.less(20_pct);
        article.prices.push_back(
            {normal.share(55_pct), normal, oferta, article.pventa == PriceMode::Normal ? normal : oferta});
    }
    for (int slot = 0; slot < sizes.slotCount(); ++slot) {
        // The upper end is excluded, so each size gets 4 to 9 pieces.
        article.stock.push_back(sample.random.bounded(4, 10));
        // Keeps the total equal to the sum of the sizes: 4, 9 and 5 pieces make 18.
        article.esist += article.stock.back();
    }
    // Without sizes there is nothing to add up by size, so the total is drawn directly.
    if (!sizes.hasSizes())
        article.esist = sample.random.bounded(40, 80);
}

} // namespace

void addArticles(Sample& sample)
{
    Store& store = sample.store;
    for (const Model& model : Models) {
        const Kind kind = model.kind;
        // The code is the brand's first two letters and four digits, such as AL4821. Footwear
        // alternates between the first two suppliers by the count of articles so far; any other
        // kind has one fixed position, found from its enum value, so reordering Kind would change
        // the suppliers.
        Article article{
            .key = {kind},
            .codFisic =
                QString("%1%2").arg(QString(model.brand).first(2)).arg(sample.random.bounded(1000, 9999)),
            .descrip = model.descrip,
            .genero = model.gender,
            .brand = BrandCode(keyOf(store, brandFile(kind), model.brand)),
            .family = FamilyCode(keyOf(store, familyFile(kind), model.family)),
            .season = SeasonCode(keyOf(store, SeasonFile, model.season)),
            .colour = ColourCode(keyOf(store, ColourFile, model.colour)),
            .supplier = sample.suppliers.at(kind == Calzado ? sample.articles.size() % 2 : size_t(kind) + 1),
            .fechAlt = sample.today.addYears(-1),
            .pventa = model.mode};
        // Has to come before the insert, which stores the prices and stock along with the article.
        stockUp(sample, article, model.price);
        // Read back so that the sample holds the article as stored, under the key the insert gave
        // it.
        sample.articles.push_back(readArticle(store, insertArticle(store, article)).value());
    }
}

} // namespace tarvelo
