/*
 * Builds the big sample shop in one transaction: installation, master data, articles, then the
 * documents of each day. LargeShop keeps the articles in m_articles, one vector per kind.
 * addDocuments walks the days, choose draws an article and slot from those vectors, pickOf turns
 * them into a Pick for a document line, and post moves the stock in memory. Rows of documents go
 * out as each document is finished, while the stock columns wait for storeStock. addArticles,
 * noteFirstCodes, addDocuments and storeStock have to run in that order, since each uses what the
 * one before it left in memory.
 */
#include "core/dates.h"
#include "data/settings.h"
#include "installer/installer.h"
#include "masters/name_file.h"
#include "pos/till.h"
#include "purchases/purchase_store.h"
#include "sample/sample.h"
#include "transfers/transfer.h"

// A shop of five busy years, written in bulk. The documents are worked out with the same rules as the
// screens use, in memory, day after day, and only their rows are written, each kind by one prepared
// statement. The stock of every size is followed meanwhile, so that what is stored at the end is what
// the opening stock and the documents add up to.

namespace tarvelo {
namespace {

// Also sets the range of the article numbers in stocked, which run from 10'000 to 19'999 and so
// keep five digits.
constexpr int ArticlesPerKind = 10'000;
constexpr int SaleCount = 200'000;
constexpr int PurchaseCount = 10'000;
constexpr int TransferCount = 5'000;
constexpr int Years = 5;
/// The share of each kind's articles that the shop already had when the five years began, in percent.
constexpr int OldArticles = 30;

// The family is given by name and several makes may share one. The price is a base, to which
// stocked adds 0 to 20 euros and then 2 euros for each further band.
struct Make {
    const char* descrip;
    const char* family;
    Money price;
};

// The order of brands matters: addArticles saves them in this order, and stocked uses one index
// for both the name here and the code that was saved.
struct KindNames {
    std::vector<Make> makes;
    QStringList materials;
    QStringList details;
    QStringList brands;
};

// A value outside the three cases gets empty lists, from which stocked could draw nothing, so a
// new kind needs a case here.
KindNames namesOf(Kind kind)
{
    switch (kind) {
    case Kind::Calzado:
        return {{{"BOTIN", "BOTINES", 69.95_eur},
                 {"BOTA", "BOTAS", 99.95_eur},
                 {"ZAPATO", "VESTIR", 74.95_eur},
                 {"MOCASIN", "VESTIR", 79.95_eur},
                 {"SALON", "VESTIR", 64.95_eur},
                 {"BAILARINA", "PLANOS", 39.95_eur},
                 {"SANDALIA", "SANDALIAS", 44.95_eur},
                 {"DEPORTIVA", "DEPORTIVAS", 54.95_eur},
                 {"NAUTICO", "CASUAL", 59.95_eur},
                 {"ALPARGATA", "CASUAL", 24.95_eur},
                 {"ZAPATILLA DE CASA", "CASA", 19.95_eur},
                 {"CHANCLA", "SANDALIAS", 14.95_eur}},
                {"PIEL", "ANTE", "CHAROL", "LONA", "NOBUK", "SERRAJE", "NAPA", "TEXTIL"},
                {"CREMALLERA", "CORDONES", "HEBILLA", "VELCRO", "ELASTICO", "TACON MEDIO", "TACON ALTO",
                 "PLANTILLA ACOLCHADA", "SUELA GOMA", "COSIDO A MANO", "PICADO", "PUNTERA"},
                {"ALMENAR", "VEREDA", "CIERZO", "TROTIN", "PASO FIRME", "SUELA REAL", "ADARVE", "CAMINERA",
                 "HORMA FINA", "BRIDA", "TACONEO", "SENDERO", "RAYUELA", "EMPEINE", "CORDOBAN", "PESPUNTE",
                 "MAJUELO", "ALCORQUE"}};
    case Kind::Textil:
        return {{{"CAMISA", "CAMISAS", 34.95_eur},
                 {"BLUSA", "CAMISAS", 29.95_eur},
                 {"PANTALON", "PANTALONES", 44.95_eur},
                 {"VAQUERO", "PANTALONES", 49.95_eur},
                 {"FALDA", "FALDAS", 32.95_eur},
                 {"VESTIDO", "VESTIDOS", 54.95_eur},
                 {"JERSEY", "PUNTO", 39.95_eur},
                 {"SUDADERA", "PUNTO", 29.95_eur},
                 {"CAMISETA", "CAMISETAS", 14.95_eur},
                 {"POLO", "CAMISETAS", 24.95_eur},
                 {"CHAQUETA", "ABRIGOS", 89.95_eur},
                 {"ABRIGO", "ABRIGOS", 129.95_eur},
                 {"PIJAMA", "LENCERIA", 27.95_eur}},
                {"ALGODON", "LINO", "LANA", "PUNTO", "SEDA", "PANA", "FRANELA", "VISCOSA", "DENIM"},
                {"MANGA LARGA", "MANGA CORTA", "CUELLO PICO", "CUELLO REDONDO", "RAYAS", "CUADROS", "LISO",
                 "ESTAMPADO", "BOTONES", "CAPUCHA", "CANALE", "VOLANTE", "BOLSILLOS"},
                {"URDIMBRE", "LANZADERA", "OVILLO", "TELAR", "HILVAN", "BASTIDOR", "DEVANADO", "TRAMA",
                 "OJAL", "CANESU", "PRESPUNTE", "ALFILER", "CARRETE", "DOBLADILLO"}};
    case Kind::Complementos:
        return {{{"CINTURON", "CINTURONES", 19.90_eur},
                 {"BOLSO", "BOLSOS", 59.95_eur},
                 {"CARTERA", "MARROQUINERIA", 29.95_eur},
                 {"MOCHILA", "BOLSOS", 39.95_eur},
                 {"BUFANDA", "BUFANDAS", 14.50_eur},
                 {"PAÑUELO", "BUFANDAS", 24.95_eur},
                 {"GORRO", "INVIERNO", 12.95_eur},
                 {"GUANTES", "INVIERNO", 17.95_eur},
                 {"CALCETINES", "CALCETERIA", 5.95_eur},
                 {"CREMA PARA CALZADO", "CUIDADO", 4.50_eur},
                 {"CORDONES", "CUIDADO", 2.50_eur},
                 {"PARAGUAS", "LLUVIA", 16.95_eur}},
                {"PIEL", "LANA", "SEDA", "ALGODON", "LONA", "ANTE", "CHAROL", "PUNTO"},
                {"TRENZADO", "GRABADO", "ESTAMPADO", "LISO", "RAYAS", "HEBILLA DORADA", "CREMALLERA",
                 "BANDOLERA", "PLEGABLE", "INCOLORA", "DOBLE CARA"},
                {"CURTIDO", "MERINA", "BADANA", "TAFILETE", "GUARNICION", "ALFORJA", "ZURRON", "CORDEL",
                 "ESPARTO", "TALABARTE"}};
    }
    return {};
}

const QStringList Colours{"NEGRO", "MARRON", "BLANCO",  "CRUDO", "AZUL MARINO", "ROJO",  "VERDE", "GRIS",
                          "BEIGE", "CAMEL",  "BURDEOS", "ROSA",  "MOSTAZA",     "PLATA", "TAUPE", "CELESTE"};
const QStringList Seasons{"INVIERNO", "VERANO", "TODO EL AÑO"};

/// An article while the years go by.
struct Stocked {
    // Held by value, with its stock counted up and down in memory. The database sees those counts
    // again only in storeStock.
    Article article;
    /// The size labels of its gender, one per slot.
    const QStringList* labels;
};

class LargeShop {
public:
    // Needs the master data in place: it takes the first employee and reads a name for each shop
    // and a payment form for each supplier. What the documents ask for again and again is read
    // here once, not once per document.
    LargeShop(Sample& sample, QDate first) : m_sample(sample), m_store(sample.store), m_first(first)
    {
        // Filled completely before the first article is made, because each Stocked keeps a pointer
        // to one of these lists.
        for (const Kind kind : AllKinds) {
            for (const Gender gender : gendersOf(kind))
                m_labels[{kind, gender}] = sizeLabels(m_store, kind, gender);
        }
        m_tier = readContenedor(m_store).priceTier;
        m_iva = readEmpresa(m_store).ivav;
        // A blank purchase that addPurchase copies and fills in, so that the defaults are worked
        // out only once.
        m_purchase = newPurchase(m_store, sample.employees.front(), first);
        for (const ShopCode shop : sample.shops)
            m_shopNames[shop] = m_store.text("SELECT NOMBRE FROM TIENDAS WHERE COD_TI = ?", {shop});
        for (const SupplierCode supplier : sample.suppliers)
            m_forms[supplier] = m_store.text(
                "SELECT PAGNOMBRE FROM PROVEEDOR JOIN DBFPAG ON IDS = COD_PAG WHERE COD_PROV = ?",
                {supplier});
    }

    void addArticles()
    {
        for (const Kind kind : AllKinds) {
            const KindNames names = namesOf(kind);
            std::vector<int> brands;
            // Pushed in the order of names.brands, so that position n in both lists means the same
            // brand.
            for (const QString& brand : names.brands)
                brands.push_back(saveName(m_store, brandFile(kind), {.name = brand}));
            std::map<QString, int> families;
            for (const Make& make : names.makes) {
                // Saves a shared family once. VESTIR, for example, comes with ZAPATO, MOCASIN and
                // SALON but gets a single code.
                if (!families.contains(make.family))
                    families[make.family] = saveName(m_store, familyFile(kind), {.name = make.family});
            }
            std::vector<Stocked>& articles = m_articles[size_t(kind)];
            // The articles go in by rising index, and stocked derives the entry date from the
            // index. choose searches by date and post by position, so this order must stay as it
            // is.
            for (int index = 0; index < ArticlesPerKind; ++index)
                articles.push_back(stocked(kind, names, brands, families, index));
        }
    }

    /// Sales, purchases and transfers, day after day up to `last`.
    void addDocuments(QDate last)
    {
        // Both ends are included. A `last` before m_first gives no days, and then no documents.
        const std::vector<QDate> days = [&] {
            std::vector<QDate> all;
            for (QDate day = m_first; day <= last; day = day.addDays(1))
                all.push_back(day);
            return all;
        }();
        // Sundays are closed. A Tuesday in March weighs 10 * 2 = 20, a Saturday in July 16 * 2 + 6
        // = 38 and a Saturday in December 16 * 3 = 48, so that last day gets more than twice the
        // customers of the first.
        const std::vector<int> sales = spread(days, SaleCount, [](QDate day) {
            const int weekday = day.dayOfWeek();
            const int month = day.month();
            return weekday == Qt::Sunday ? 0
                                         : (weekday == Qt::Saturday ? 16 : 10) * (month == 12 ? 3 : 2)
                                               + (month == 1 || month == 7 ? 6 : 0);
        });
        // Orders go out from Monday to Friday, each of these days weighing the same, while
        // transfers below also run on Saturdays.
        const std::vector<int> purchases =
            spread(days, PurchaseCount, [](QDate day) { return day.dayOfWeek() <= Qt::Friday ? 1 : 0; });
        const std::vector<int> transfers =
            spread(days, TransferCount, [](QDate day) { return day.dayOfWeek() != Qt::Sunday ? 1 : 0; });
        // Within a day purchases come first, so the goods they post can already be transferred or
        // sold that day. Walking the days in order also makes document numbers rise with the
        // dates.
        for (size_t index = 0; index < days.size(); ++index) {
            const QDate day = days[index];
            // Tells addPurchase how old the order is on the last day, which decides whether its
            // goods have arrived.
            const int ago = int(day.daysTo(last));
            for (int count = 0; count < purchases[index]; ++count)
                addPurchase(day, ago);
            for (int count = 0; count < transfers[index]; ++count)
                addTransfer(day);
            const int customers = sales[index];
            // Spreads the customers evenly over 37'800 seconds, from 10:00 to 20:30, and adds up
            // to 59 seconds. With 4 customers the starts are 10:00:00, 12:37:30, 15:15:00 and
            // 17:52:30. The product fits an int up to some 56'800 customers a day.
            for (int count = 0; count < customers; ++count)
                addSale(QDateTime(day, QTime(10, 0).addSecs(count * 37'800 / qMax(customers, 1)
                                                            + int(m_sample.random.bounded(60)))));
        }
    }

    /// Writes the stock that the years have left.
    void storeStock()
    {
        for (const std::vector<Stocked>& articles : m_articles) {
            for (const Stocked& each : articles) {
                const Article& article = each.article;
                // The total and the slots go out in one update per article. An article without
                // slots writes ESIST alone.
                Fields fields{{"ESIST", article.esist}};
                for (int slot = 0; slot < article.sizes().slotCount(); ++slot)
                    fields.push_back({article.sizes().stockColumn(slot), article.stock[size_t(slot)]});
                m_store.update(articleTable(article.key.kind), fields,
                               articleCodeColumn(article.key.kind) + " = ?", {article.key.code});
            }
        }
    }

private:
    // Draws from 0 to count - 1, so count has to be positive. The choices in this class go through
    // the one generator of the sample, and adding a draw anywhere shifts the results of those
    // after it.
    int any(int count) { return int(m_sample.random.bounded(quint32(count))); }
    bool oneIn(int cases) { return any(cases) == 0; }
    template <class Item>
    const Item& anyOf(const std::vector<Item>& items)
    {
        return items[size_t(any(int(items.size())))];
    }
    const QString& anyOf(const QStringList& items) { return items[any(int(items.size()))]; }

    /// Deals `total` out over the days, each in proportion to its weight.
    template <class Weight>
    static std::vector<int> spread(const std::vector<QDate>& days, int total, Weight weight)
    {
        // 64 bits are needed because the running weight is multiplied by the total: five years of
        // sales weights come to tens of thousands, and times 200'000 that is beyond an int.
        qint64 sum = 0;
        for (const QDate day : days)
            sum += weight(day);
        std::vector<int> counts;
        // Without any weight there is nothing to be in proportion to, and the division below would
        // be by zero.
        if (sum == 0)
            return std::vector<int>(days.size(), 0);
        qint64 before = 0;
        int dealt = 0;
        for (const QDate day : days) {
            before += weight(day);
            // Rounds the running total and not each day's share, so the remainders carry over and
            // the last day reaches exactly `total`. Dealing 10 over three equal days gives running
            // totals of 3, 6 and 10, thus counts of 3, 3 and 4.
            const int upToHere = int(before * total / sum);
            counts.push_back(upToHere - dealt);
            dealt = upToHere;
        }
        return counts;
    }

    // Complementos are Unisex in half of the cases, Senora in a quarter and Caballero in a
    // quarter. The other kinds draw from 20: 40 percent Senora, 30 percent Caballero, and 15
    // percent each for Nina and Nino.
    Gender genderFor(Kind kind)
    {
        if (kind == Kind::Complementos)
            return std::array{Gender::Unisex, Gender::Unisex, Gender::Senora,
                              Gender::Caballero}[size_t(any(4))];
        const int draw = any(20);
        return draw < 8    ? Gender::Senora
               : draw < 14 ? Gender::Caballero
               : draw < 17 ? Gender::Nina
                           : Gender::Nino;
    }

    // Saves a name the first time it is drawn and answers from m_names afterwards. Without this,
    // each of the 30'000 articles would save its season and colour again.
    int keyOf(const NameFile& file, const QString& name)
    {
        const auto found = m_names.find({file.table.name, name});
        if (found != m_names.end())
            return found->second;
        // The right side runs first, so a saveName that throws leaves no entry behind.
        return m_names[{file.table.name, name}] = saveName(m_store, file, {.name = name});
    }

    Stocked stocked(Kind kind, const KindNames& names, const std::vector<int>& brands,
                    const std::map<QString, int>& families, int index)
    {
        const Make& make = anyOf(names.makes);
        // An index into both names.brands and brands, not a brand code.
        const int brand = any(int(brands.size()));
        const int days = int(m_first.daysTo(m_sample.today));
        // Indexes below 3'000 get a date 1 to 700 days before the first day. The other 7'000 are
        // spread evenly from the first day on: index 3'000 enters on that day itself, and with
        // 1'825 days index 9'999 enters 6'999 * 1'825 / 7'000 = 1'824 days later. The
        // multiplication comes before the division, which would otherwise lose the days.
        const QDate since = index * 100 < ArticlesPerKind * OldArticles
                                ? m_first.addDays(-1 - any(700))
                                : m_first.addDays(qint64(index - ArticlesPerKind * OldArticles / 100) * days
                                                  / (ArticlesPerKind * (100 - OldArticles) / 100));
        // The physical code is two letters of the brand and a number: ALMENAR at index 42 gives
        // AL10042, and the index keeps it unique within the kind. Calzado alternates between the
        // first two suppliers, while another kind takes the one at its own value plus one. With
        // kinds up to 2 the list must hold four suppliers, or `at` throws.
        Article article{
            .key = {kind},
            .codFisic = QString("%1%2").arg(names.brands[brand].first(2)).arg(10'000 + index),
            .descrip = QString("%1 %2 %3").arg(make.descrip, anyOf(names.materials), anyOf(names.details)),
            .genero = genderFor(kind),
            .brand = BrandCode(brands[size_t(brand)]),
            .family = FamilyCode(families.at(make.family)),
            .season = SeasonCode(keyOf(SeasonFile, anyOf(Seasons))),
            .colour = ColourCode(keyOf(ColourFile, anyOf(Colours))),
            .supplier = m_sample.suppliers.at(kind == Kind::Calzado ? size_t(index % 2) : size_t(kind) + 1),
            .fechAlt = since,
            .pventa = oneIn(6) ? PriceMode::Oferta : PriceMode::Normal};
        const Money price = make.price + 5_eur * any(5);
        const SizeModel& sizes = article.sizes();
        for (int band = 0; band < sizes.bandCount(); ++band) {
            // Each band costs 2 euros more than the one before. From a price of 40 the second band
            // has 42.00 as normal price, 33.60 as oferta and 23.10 as its 55 percent share. The
            // last field repeats whichever price the article is sold at now.
            const Money normal = price + 2_eur * band;
            const Money oferta = normal.less(20_pct);
            article.prices.push_back({normal.share(55_pct), normal, oferta,
                                      article.pventa == PriceMode::Normal ? normal : oferta});
        }
        for (int slot = 0; slot < sizes.slotCount(); ++slot) {
            // One to four units per slot, added to the total at once so that both agree from the
            // start.
            article.stock.push_back(1 + any(4));
            article.esist += article.stock.back();
        }
        // Here there are no sizes to add up, so the total is drawn by itself, from 20 to 59.
        if (!sizes.hasSizes())
            article.esist = 20 + any(40);
        // Replaces the key that held only the kind. The code in it is what post later turns back
        // into a position.
        article.key = insertArticle(m_store, article);
        const auto labels = m_labels.find({kind, article.genero});
        return {article, labels == m_labels.end() ? nullptr : &labels->second};
    }

    /// An article that the shop had on the day, and a slot of it, central sizes more often.
    std::pair<Stocked*, int> choose(QDate day, std::optional<Kind> kind = {},
                                    std::optional<SupplierCode> supplier = {})
    {
        // Gives up after 20 draws and returns a null pointer, which callers have to check. With a
        // supplier given, about half of the Calzado draws fit, so 20 misses in a row are about one
        // in a million.
        for (int tries = 0; tries < 20; ++tries) {
            std::vector<Stocked>& articles = m_articles[size_t(kind ? *kind : AllKinds[size_t(any(3))])];
            // Counts the articles already in the shop on this day. The first 3'000 are not sorted
            // among themselves, but they all date from before the first day and the rest follow by
            // date, so the search holds for any day from m_first on.
            const auto known = std::ranges::upper_bound(
                articles, day, {}, [](const Stocked& each) { return each.article.fechAlt; });
            const int count = int(known - articles.begin());
            if (count == 0)
                continue;
            // The newer articles sell more.
            Stocked& chosen = articles[size_t(qMax(any(count), any(count)))];
            // A wrong supplier costs a try and leads to a new draw, of another kind too when none
            // was asked for.
            if (supplier && chosen.article.supplier != *supplier)
                continue;
            const int slots = chosen.article.sizes().slotCount();
            // The mean of two draws favours the middle. With 5 slots, the 25 possible pairs fall
            // 3, 7, 9, 5 and 1 times on slots 0 to 4.
            return {&chosen, slots == 0 ? 0 : (any(slots) + any(slots)) / 2};
        }
        return {nullptr, 0};
    }

    // Takes a snapshot: the stock in the Pick does not follow later calls of post, which is why
    // callers build a new one for each unit.
    Pick pickOf(const Stocked& each, int slot) const
    {
        const Article& article = each.article;
        const PriceSet& prices = article.pricesOf(slot);
        Pick pick{.article = article.key,
                  .descrip = article.descrip,
                  .codFisic = article.codFisic,
                  .coste = prices.coste,
                  .precio = priceOf(prices, m_tier),
                  .stock = article.esist};
        // With sizes the stock is that of the slot, otherwise the total of the article. A sized
        // article must have its labels here, since the pointer is followed unchecked.
        if (article.sizes().hasSizes()) {
            pick.size = each.labels->at(slot);
            pick.stock = article.stock[size_t(slot)];
        }
        return pick;
    }

    /// Moves the stock of the article and size of a line.
    void post(const std::optional<ArticleKey>& key, const QString& size, int units)
    {
        // A line without an article has no stock to move.
        if (!key)
            return;
        // Finds the article without a search, by its distance from the first code of its kind:
        // with a first code of 1, code 37 is at position 36. This needs consecutive codes within a
        // kind and noteFirstCodes to have run.
        Stocked& each =
            m_articles[size_t(key->kind)][size_t(key->code.value() - m_firstCode[size_t(key->kind)])];
        // Positive units come in and negative ones go out. The total moves in any case, the slot
        // only when the size is one of the article's labels.
        each.article.esist += units;
        if (each.labels) {
            if (const std::optional<int> slot = slotOfLabel(*each.labels, size))
                each.article.stock[size_t(*slot)] += units;
        }
    }

    // Works a sale out on a till, then numbers, pays and writes a copy of it. It is either a
    // return of one unit sold before or a sale of new lines.
    void addSale(const QDateTime& when)
    {
        Till till(Till::Counter);
        // The first sales cannot be returns, as there is nothing yet to give back.
        const bool giveBack = !m_lastLines.empty() && oneIn(40);
        if (giveBack) {
            till.nuevo(when, {anyOf(m_lastLines).mirrored(1, when.date())});
        } else {
            till.nuevo(when);
            // Two and a half lines a sale, returns included.
            int wanted = 1 + any(4);
            // One to four lines average two and a half, but a return has a single line and pulls
            // the average down. A sale that lags behind gets one more: for the hundredth sale the
            // mark is 100 * 5 / 2 - 20 = 230, so with 225 lines written a wish for 3 becomes 4.
            if (m_lineCount + wanted < (m_saleNumber + 1) * 5 / 2 - 20)
                ++wanted;
            // Goes on past the wanted rounds while the sale is still empty, because a sale without
            // lines must not be written. Round 1'000 can therefore be reached only if nothing at
            // all was found to sell.
            for (int round = 0; till.sale().lines.empty() || round < wanted; ++round) {
                if (round == 1000)
                    throw Failure("The shop has sold out");
                for (int tries = 0; tries < 5; ++tries) {
                    const auto [article, slot] = choose(when.date());
                    // Asks for stock right before selling, so a sale does not take a size below
                    // zero.
                    if (article && pickOf(*article, slot).stock > 0) {
                        till.addUnit(pickOf(*article, slot), when);
                        // Posted unit by unit, so that the next round already sees the smaller
                        // stock.
                        post(article->article.key, pickOf(*article, slot).size.value_or("----"), -1);
                        break;
                    }
                }
            }
            if (oneIn(8))
                till.discountSale(oneIn(2) ? 10_pct : 20_pct);
        }
        Sale sale = till.sale();
        sale.number = SaleNumber(++m_saleNumber);
        sale.employee = anyOf(m_sample.employees);
        sale.iva = m_iva;
        // Read before collect, because the payment is made out for this amount.
        const Money due = sale.pendiente;
        if (giveBack) {
            sale.collect({oneIn(2) ? PaymentWay::Vale : PaymentWay::Contado});
            // Only a return posts here. The units of an ordinary sale left the stock as they were
            // added, and posting them again would count them twice.
            for (const Line& line : sale.lines)
                post(line.article, line.numtalla, line.devuelta ? line.cant : -line.cant);
        } else {
            // Cash is handed over in whole tens, always more than is due: 34.95 is paid with 40,
            // and exactly 40.00 with 50.
            sale.collect(oneIn(2) ? Payment{PaymentWay::Tarjeta, due}
                                  : Payment::inCash(10_eur * (due.cents() / 1000 + 1), due));
        }
        // Comes after collect, since the row holds what was paid and what is still pending.
        writeSale(sale);
        m_lineCount += int(sale.lines.size());
        // Returns are not remembered, so a returned line is not itself given back. The oldest
        // entry makes room at 200, which keeps returns close to the sale they come from.
        if (!giveBack) {
            if (m_lastLines.size() == 200)
                m_lastLines.erase(m_lastLines.begin());
            m_lastLines.push_back(sale.lines.front());
        }
    }

    void writeSale(const Sale& sale)
    {
        m_store.execute(
            "INSERT INTO FACTURA (COD_PRI, FECHA, HORA, COD_EMP, IVA, BASE, DES, PAGADO, PENDIENTE, ESTADO,"
            " FPAGO, ENTREGADO, DEVUELTO, OBSRECO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {sale.number, sale.fecha, sale.hora, sale.employee, sale.iva, sale.base, sale.des, sale.pagado,
             sale.pendiente, sale.estado(), sale.fpago, sale.entregado, sale.devuelto, sale.obsreco});
        // CANT and CANTID both get the quantity of the line. A line without an article stores the
        // code of an empty key.
        for (const Line& line : sale.lines) {
            m_store.execute(
                "INSERT INTO CONCEPTOS (COD_VEN, FECHA, TINV, COD_PRO, COD_FISIC, DESCRIP, NUMTALLA, CANT,"
                " CANTID, COSTE, PRECIO, DEVUELTA, BORRAR, NUEVO, PREFIN, DTO, TIP_PAGO, PAGO)"
                " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, 1, ?, ?, ?, ?)",
                {sale.number, line.fecha, lineKindWord(line.article),
                 line.article.value_or(ArticleKey{}).code, line.codFisic, line.descrip, line.numtalla,
                 line.cant, line.cant, line.coste, line.precio, line.devuelta, line.prefin, line.dto,
                 line.tipPago, line.pago});
        }
    }

    /// Orders a run of neighbouring sizes of a few articles of one supplier, as a shop does.
    void addPurchase(QDate day, int ago)
    {
        // The first article drawn settles the supplier and the kind, and the others are drawn to
        // match. The units are set here, not counted up by addUnit.
        Purchase purchase = m_purchase;
        purchase.number = PurchaseNumber(++m_purchaseNumber);
        purchase.fechCom = day;
        purchase.fechFact = day;
        purchase.employee = anyOf(m_sample.employees);
        auto [chosen, centre] = choose(day);
        if (!chosen)
            throw Failure("The shop has no articles yet");
        purchase.supplier = chosen->article.supplier;
        purchase.forpag = m_forms.at(purchase.supplier);
        const Kind kind = chosen->article.key.kind;
        const Percent discount = oneIn(3) ? 5_pct : 0_pct;
        for (int articles = 1 + any(3); articles > 0; --articles) {
            // The first turn uses the article drawn above. Later turns find a null pointer, set at
            // the end of the loop, and draw anew. A draw that fails uses up its turn, so the order
            // may hold fewer articles.
            if (!chosen)
                std::tie(chosen, centre) = choose(day, kind, purchase.supplier);
            if (!chosen)
                continue;
            const bool sized = chosen->article.sizes().hasSizes();
            // The run starts up to two slots below the drawn one and is two to four slots long,
            // cut off at the last slot. From slot 4 with draws of 1 and 2 it covers slots 3 to 6,
            // or 3 to 5 if there are only 6 slots. Without sizes it is the single slot 0.
            const int first = sized ? qMax(0, centre - any(3)) : 0;
            const int end = sized ? qMin(chosen->article.sizes().slotCount(), first + 2 + any(3)) : 1;
            for (int slot = first; slot < end; ++slot) {
                PurchaseLine& line = purchase.lines.at(purchase.addUnit(pickOf(*chosen, slot), day));
                line.unid = 1 + any(4);
                line.dto = discount;
            }
            chosen = nullptr;
        }
        // Orders of the last four days, with `ago` from 0 to 3, stay open and move no stock. Older
        // ones are closed and posted, and their invoice date two days later still falls before the
        // last day.
        if (ago > 3) {
            purchase.closeAllLines();
            purchase.numFact = QString("F%1/%2").arg(day.year()).arg(m_purchaseNumber);
            purchase.fechFact = day.addDays(2);
            // A negative price marks goods that go back to the supplier, so their units leave the
            // stock.
            for (const PurchaseLine& line : purchase.lines)
                post(line.article, line.numtall, line.precio.isNegative() ? -line.unid : line.unid);
        }
        // Payments have to be in the purchase before it is written, because the totals stored with
        // it include the amounts paid and pending.
        payAsTheShopDoes(purchase, day, ago);
        writePurchase(purchase);
    }

    void writePurchase(const Purchase& purchase)
    {
        const PurchaseTotals totals = purchase.calculos();
        m_store.execute(
            "INSERT INTO COMPRA (COD_COM, FECH_COM, NUM_FACT, FECH_FACT, COD_EMP, COD_PRO, FORPAG, NOMIVA, IVA,"
            " SUBTOTAL, DESCUENTO, BASE, IVAT, TOTAL, PAGADO, PENDIENTE, ESTADO)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {purchase.number, purchase.fechCom, purchase.numFact, purchase.fechFact, purchase.employee,
             purchase.supplier, purchase.forpag, purchase.nomiva, purchase.iva, totals.subtotal,
             totals.descuento, totals.base, totals.ivat, totals.total, totals.pagado, totals.pendiente,
             totals.estado()});
        // NUEVO and STOK both say that the line is still open, so they are true only for orders
        // that have not been closed.
        for (const PurchaseLine& line : purchase.lines) {
            m_store.execute(
                "INSERT INTO PEDIDO (COD_COMPR, FECHA, TIPINV, CODINV, CO_FISIC, DESCRIP, NUMTALL, UNID, PRECIO,"
                " DTO, TOTAL, IVA, ESTADO, NUEVO, STOK) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {purchase.number, line.fecha, lineKindWord(line.article),
                 line.article.value_or(ArticleKey{}).code, line.coFisic, line.descrip, line.numtall,
                 line.unid, line.precio, line.dto, line.total(), line.iva, line.estado(), !line.cerrado,
                 !line.cerrado});
        }
        for (const PurchasePayment& payment : purchase.payments) {
            m_store.execute("INSERT INTO PAGOSP (CODCOM, FECHA, NOMBRE, PRECIO) VALUES (?, ?, ?, ?)",
                            {purchase.number, payment.fecha, payment.nombre, payment.precio});
        }
    }

    void addTransfer(QDate day)
    {
        static const QStringList notes{"", "REPOSICION DE TEMPORADA", "", "ENCARGO DE UNA CLIENTA"};
        // Takes the next number without counting it yet. The counter moves on once the transfer
        // has its lines.
        Transfer transfer{.number = TransferNumber(m_transferNumber + 1),
                          .fecha = day,
                          .hora = QTime(10, 0).addSecs(any(4 * 3600)),
                          .obsreco = anyOf(notes),
                          .employee = anyOf(m_sample.employees),
                          .shop = anyOf(m_sample.shops)};
        // Three to seven draws, and more for as long as nothing was found, since an empty transfer
        // must not be written. Only an empty one can get as far as -1'000.
        for (int tries = 3 + any(5); tries > 0 || transfer.lines.empty(); --tries) {
            if (tries == -1000)
                throw Failure("The shop has sold out");
            const auto [chosen, slot] = choose(day);
            if (!chosen)
                continue;
            // Sends one or two units but leaves at least one in the shop: a stock of 2 gives one
            // unit, and a stock of 1 or 0 gives none.
            for (int units = qMin(pickOf(*chosen, slot).stock - 1, 1 + any(2)); units > 0; --units) {
                addUnit(transfer.lines, pickOf(*chosen, slot), day);
                post(chosen->article.key, pickOf(*chosen, slot).size.value_or("----"), -1);
            }
        }
        ++m_transferNumber;
        // The lines store the shop by name, the TRANSPASOS row by code.
        const QString& tienda = m_shopNames.at(transfer.shop);
        for (const Line& line : transfer.lines) {
            m_store.execute(
                "INSERT INTO INVENTARIO (COD_TRA, FECHA, TINV, COD_PRO, COD_FISIC, DESCRIP, NUMTALLA, CANT,"
                " CANTID, COSTE, PRECIO, DEVUELTA, BORRAR, NUEVO, TIENDA)"
                " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, 1, ?)",
                {transfer.number, line.fecha, lineKindWord(line.article),
                 line.article.value_or(ArticleKey{}).code, line.codFisic, line.descrip, line.numtalla,
                 line.cant, line.cant, line.coste, line.precio, line.devuelta, tienda});
        }
        m_store.execute("INSERT INTO TRANSPASOS (COD_PRI, FECHA, HORA, TOTAL, OBSRECO, COD_EMP, COD_TIEN)"
                        " VALUES (?, ?, ?, ?, ?, ?, ?)",
                        {transfer.number, transfer.fecha, formatTime(transfer.hora), transfer.total(),
                         transfer.obsreco, transfer.employee, transfer.shop});
    }

public:
    /// The code of each kind's first article, after addArticles().
    void noteFirstCodes()
    {
        // Takes the front of each vector, so every kind needs at least one article by now. Until
        // this has run the first codes are 0 and post would look in the wrong place.
        for (const Kind kind : AllKinds)
            m_firstCode[size_t(kind)] = m_articles[size_t(kind)].front().article.key.code.value();
    }

    int saleNumber() const { return m_saleNumber; }

private:
    Sample& m_sample;
    Store& m_store;
    const QDate m_first;
    // Must not lose entries while articles exist, as they point to its values. A std::map leaves
    // its values in place when others are added.
    std::map<std::pair<Kind, Gender>, QStringList> m_labels;
    std::map<std::pair<QString, QString>, int> m_names;
    std::map<ShopCode, QString> m_shopNames;
    std::map<SupplierCode, QString> m_forms;
    std::optional<PriceTier> m_tier;
    Percent m_iva;
    Purchase m_purchase;
    // Indexed by the value of the kind. The vectors must not grow once documents are being made,
    // because choose hands out pointers into them.
    std::array<std::vector<Stocked>, 3> m_articles;
    std::array<int, 3> m_firstCode{};
    std::vector<Line> m_lastLines;
    int m_saleNumber = 0;
    // Counts the lines written, returns included, for the average that addSale aims at.
    int m_lineCount = 0;
    int m_purchaseNumber = 0;
    int m_transferNumber = 0;
};

} // namespace

void makeLargeShop(const Installation& installation, const QString& password, QDate today)
{
    install(installation, password, today);
    Store store(installation);
    Sample sample{store, password, today};
    // Holds everything from the master data to the final stock. If any step throws, commit is not
    // reached.
    Transaction transaction(store, Writes::Both);
    addMasters(sample);
    // Starts five years back plus a day, so that with today included the span is exactly five
    // years: up to 10 March 2025 it begins on 11 March 2020. It comes after addMasters, whose
    // employees, shops and suppliers the constructor reads.
    LargeShop shop(sample, today.addYears(-Years).addDays(1));
    shop.addArticles();
    shop.noteFirstCodes();
    shop.addDocuments(today);
    shop.storeStock();
    transaction.commit();
}

} // namespace tarvelo
