#include "articles/frmbusinv.h"
#include "bench/bench.h"
#include "core/ean.h"
#include "data/settings.h"
#include "picking/pick.h"
#include "pos/frmventa.h"
#include "pos/sale_store.h"
#include "pos/till.h"
#include "programas/maintenance.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <QProcess>

#include <random>
#include <sys/resource.h>

namespace tarvelo {
namespace {

/// What a figure is made of, on the standard error, for whoever looks for what is slow.
void explain(const QString& what, double value)
{
    std::fprintf(stderr, "  %s\t%.1f\n", qPrintable(what), value);
}

constexpr int StartRuns = 7;
constexpr int WarmUpSales = 2;
/// In each round, the large shop and then the small one ring up sales, so that the two meet alike the
/// changing load of a shared machine.
constexpr int TillRounds = 3;
constexpr int TimedSales = 14;
constexpr int SavedSales = 30;
constexpr int ScreenRuns = 7;
constexpr int PrintRuns = 5;

/// One size of an article that has units to sell, and its label's digits.
struct Unit {
    Article article;
    int slot;
    QString barcode;
};

/// Sizes that have at least two units, each taken once, from articles spread over the shop.
class Units {
public:
    Units(Store& store, int wanted)
    {
        std::mt19937 random(7);
        for (const Kind kind : AllKinds) {
            const QString sql = QString("SELECT %1 FROM %2 WHERE NOT DELETED AND ESIST > 2 ORDER BY %1")
                                    .arg(articleCodeColumn(kind), articleTable(kind));
            std::vector<int> codes = store.rows(sql, {}, [](const Row& row) { return row.integer(0); });
            std::ranges::shuffle(codes, random);
            codes.resize(std::min(codes.size(), size_t(wanted)));
            for (const int code : codes) {
                const Article article = readArticle(store, {kind, ArticleCode(code)}).value();
                if (!article.sizes().hasSizes()) {
                    m_units.push_back({article, 0, eanDigits(strToEan13(article.codBarras).text)});
                    continue;
                }
                for (int slot = 0; slot < article.sizes().slotCount(); ++slot) {
                    if (article.stock[size_t(slot)] < 2)
                        continue;
                    const QString digits = article.codBarras.first(10)
                                           + QString::asprintf("%02d", article.sizes().sizeCode(slot));
                    m_units.push_back({article, slot, eanDigits(strToEan13(digits).text)});
                }
            }
        }
        std::ranges::shuffle(m_units, random);
    }

    const Unit& next()
    {
        if (m_next == m_units.size())
            throw Failure("The shop has too few units to sell");
        return m_units[m_next++];
    }

private:
    std::vector<Unit> m_units;
    size_t m_next = 0;
};

struct TillTimes {
    /// From the last digit of each scan to its line on screen.
    std::vector<double> scans;
    /// Three scans and the payment, for each sale.
    std::vector<double> sales;
    /// The payment alone.
    std::vector<double> collects;
};

/// Rings up sales of three scanned units and collects them by card, on the real sale screen.
TillTimes ringUp(BenchStage& stage)
{
    Driver& user = stage.user;
    Units units(stage.store, 60);
    TillTimes times;
    stage.open([&stage](QWidget* parent) { openTill(stage.context, parent); });
    for (int sale = 0; sale < WarmUpSales + TimedSales; ++sale) {
        double whole = 0;
        std::vector<double> scans;
        for (int scan = 0; scan < 3; ++scan) {
            const QString code = units.next().barcode;
            whole += stage.paints.time([&] { user.type(code.chopped(1)); });
            scans.push_back(stage.paints.time([&] { user.scan(code.right(1)); }));
            whole += scans.back();
            if (user.message())
                throw Failure("A scan was answered with: " + user.message()->text);
            if (user.rows().size() != scan + 1)
                throw Failure("A scan put no line on the sale");
        }
        const double collect = stage.paints.time([&] { user.type("rta"); });
        whole += collect;
        if (user.screen() != "frmventa" || !user.rows().isEmpty())
            throw Failure("The sale was not collected");
        if (sale >= WarmUpSales) {
            times.scans.insert(times.scans.end(), scans.begin(), scans.end());
            times.sales.push_back(whole);
            times.collects.push_back(collect);
        }
    }
    user.closeAll();
    return times;
}

std::vector<double> search(BenchStage& stage)
{
    const std::pair<Kind, QStringList> searches[] = {
        {Kind::Calzado, {"BOTIN", "SANDALIA PIEL", "MOCASIN", "ZAPATO ANTE"}},
        {Kind::Textil, {"CAMISA", "VESTIDO PUNTO", "PANTALON"}},
        {Kind::Complementos, {"BOLSO PIEL", "BUFANDA"}},
    };
    Driver& user = stage.user;
    std::vector<double> times;
    for (const auto& [kindSearched, words] : searches) {
        const Kind kind = kindSearched;
        stage.open([&stage, kind](QWidget* parent) { searchArticle(stage.context, parent, kind); });
        user.press("DESCRIPCION");
        for (const QString& word : words) {
            for (const QChar letter : word)
                times.push_back(stage.paints.time([&] { user.type(letter); }));
            if (user.rows().isEmpty())
                throw Failure("The search found no " + word);
            user.key(Qt::Key_A, Qt::ControlModifier);
            user.key(Qt::Key_Delete);
        }
        user.closeAll();
    }
    return times;
}

/// A collected sale of three units, as the till hands it to the store.
Sale threeLineSale(Store& store, Units& units, const QDateTime& when)
{
    Till till(Till::Counter);
    till.nuevo(when);
    for (int line = 0; line < 3; ++line) {
        const Unit& unit = units.next();
        till.addUnit(pickOf(store, unit.article, unit.slot), when);
    }
    Sale sale = till.sale();
    sale.employee = EmployeeCode(1);
    sale.iva = readEmpresa(store).ivav;
    sale.collect({PaymentWay::Tarjeta, sale.pendiente});
    return sale;
}

/// The same rows as saveSale writes, by a plain connection with the store's own durability.
class BareSale {
public:
    explicit BareSale(const Installation& installation)
        : m_database(installation.dataFile().toStdString(), SQLite::OPEN_READWRITE)
    {
        m_database.exec("PRAGMA synchronous = EXTRA; PRAGMA cache_size = -32768");
    }

    void write(Store& store, const Sale& sale)
    {
        // Worked out before the clock runs, as a program that knew its columns would have them.
        std::vector<std::string> stockUpdates;
        for (const Line& line : sale.lines) {
            const Article article = readArticle(store, *line.article).value();
            const int slot =
                slotOfLabel(sizeLabels(store, article.key.kind, article.genero), line.numtalla).value_or(-1);
            QString changes = "ESIST = ESIST - ?1";
            if (slot >= 0)
                changes += QString(", %1 = %1 - ?1").arg(article.sizes().stockColumn(slot));
            stockUpdates.push_back(
                QString("UPDATE %1 SET %2 WHERE %3 = ?2")
                    .arg(articleTable(article.key.kind), changes, articleCodeColumn(article.key.kind))
                    .toStdString());
        }
        const auto start = Clock::now();
        SQLite::Transaction transaction(m_database, SQLite::TransactionBehavior::IMMEDIATE);
        const int number = m_database.execAndGet("SELECT MAX(COD_PRI) FROM FACTURA").getInt() + 1;
        m_header.reset();
        m_header.bind(1, number);
        m_header.bind(2, sale.fecha.toString(Qt::ISODate).toStdString());
        m_header.bind(3, sale.hora.toStdString());
        m_header.bind(4, int64_t(sale.total().cents()));
        m_header.exec();
        for (size_t index = 0; index < sale.lines.size(); ++index) {
            const Line& line = sale.lines[index];
            m_line.reset();
            m_line.bind(1, number);
            m_line.bind(2, line.fecha.toString(Qt::ISODate).toStdString());
            m_line.bind(3, lineKindWord(line.article).toStdString());
            m_line.bind(4, line.article->code.value());
            m_line.bind(5, line.descrip.toStdString());
            m_line.bind(6, line.numtalla.toStdString());
            m_line.bind(7, line.cant);
            m_line.bind(8, int64_t(line.coste.cents()));
            m_line.bind(9, int64_t(line.precio.cents()));
            m_line.exec();
            SQLite::Statement update(m_database, stockUpdates[index]);
            update.bind(1, line.cant);
            update.bind(2, line.article->code.value());
            update.exec();
        }
        transaction.commit();
        m_times.push_back(millisecondsBetween(start, Clock::now()));
    }

    const std::vector<double>& times() const { return m_times; }

private:
    SQLite::Database m_database;
    SQLite::Statement m_header{m_database,
                               "INSERT INTO FACTURA (COD_PRI, FECHA, HORA, COD_EMP, IVA, BASE, DES, PAGADO, "
                               "PENDIENTE, ESTADO, FPAGO, ENTREGADO, DEVUELTO, OBSRECO) VALUES "
                               "(?1, ?2, ?3, 1, 2100, ?4, 0, ?4, 0, 'COBRADO', 'TARJETA', ?4, 0, '')"};
    SQLite::Statement m_line{
        m_database, "INSERT INTO CONCEPTOS (COD_VEN, FECHA, TINV, COD_PRO, COD_FISIC, DESCRIP, NUMTALLA, "
                    "CANT, CANTID, COSTE, PRECIO, DEVUELTA, BORRAR, NUEVO, PREFIN, DTO, TIP_PAGO, PAGO) "
                    "VALUES (?1, ?2, ?3, ?4, '0', ?5, ?6, ?7, ?7, ?8, ?9, 0, 1, 1, ?9, 0, 'TARJETA', 1)"};
    std::vector<double> m_times;
};

double saveRatio(BenchStage& stage)
{
    Units units(stage.store, 100);
    BareSale bare(stage.store.installation());
    std::vector<double> stored;
    for (int sale = 0; sale < SavedSales; ++sale) {
        const Sale ours = threeLineSale(stage.store, units, stage.desktop.now());
        const auto start = Clock::now();
        saveSale(stage.store, ours);
        stored.push_back(millisecondsBetween(start, Clock::now()));
        bare.write(stage.store, threeLineSale(stage.store, units, stage.desktop.now()));
    }
    explain("median sale stored", median(stored));
    explain("median sale written bare", median(bare.times()));
    return median(stored) / median(bare.times());
}

int rowsOf(BenchStage& stage)
{
    const int rows = int(stage.user.rows().size());
    stage.user.press("Volver");
    return rows;
}

double inventoryMs(BenchStage& stage)
{
    double slowest = 0;
    for (const auto& [each, name] :
         {std::pair(Destination::ListadoCalzado, "calzado"), std::pair(Destination::ListadoTextil, "textil"),
          std::pair(Destination::ListadoComplementos, "complementos")}) {
        const Destination listing = each;
        std::vector<double> times;
        for (int run = 0; run < ScreenRuns; ++run) {
            times.push_back(stage.paints.time([&] { stage.go(listing); }));
            if (run + 1 < ScreenRuns)
                stage.user.press("Volver");
        }
        explain(QString("inventory of %1, %2 rows").arg(name).arg(rowsOf(stage)), median(times));
        slowest = std::max(slowest, median(times));
    }
    return slowest;
}

double previewMs(BenchStage& stage)
{
    Driver& user = stage.user;
    stage.go(Destination::ListadoCalzado);
    std::vector<double> times;
    for (int run = 0; run < PrintRuns; ++run) {
        times.push_back(stage.paints.time([&] { user.press("Imprimir"); }));
        if (user.screen() != "preview")
            throw Failure("The listing showed no preview");
        user.press("VOLVER");
    }
    user.closeAll();
    return median(times);
}

/// Profit by products groups the lines of the year by article and size; this is the same grouping, bare.
class BareGrouping {
public:
    BareGrouping(const Installation& installation, QDate day)
        : m_database(installation.dataFile().toStdString(), SQLite::OPEN_READONLY),
          m_query(m_database,
                  "SELECT l.TINV, l.COD_PRO, l.NUMTALLA, sum(iif(l.DEVUELTA, -l.CANT, l.CANT)),"
                  " sum(l.PRECIO * l.CANT), sum(l.COSTE * l.CANT)"
                  " FROM FACTURA h JOIN CONCEPTOS l ON l.COD_VEN = h.COD_PRI"
                  " WHERE NOT h.DELETED AND h.FECHA BETWEEN ? AND ? AND NOT l.DELETED AND l.BORRAR"
                  " GROUP BY l.TINV, l.COD_PRO, l.NUMTALLA")
    {
        m_database.exec("PRAGMA cache_size = -32768");
        m_query.bind(1, QDate(day.year(), 1, 1).toString(Qt::ISODate).toStdString());
        m_query.bind(2, QDate(day.year(), 12, 31).toString(Qt::ISODate).toStdString());
        run();
    }

    void run()
    {
        const auto start = Clock::now();
        qint64 sum = 0;
        while (m_query.executeStep())
            sum += m_query.getColumn(3).getInt64();
        m_query.reset();
        m_times.push_back(millisecondsBetween(start, Clock::now()));
        if (sum == 0)
            throw Failure("The year sold nothing");
    }

    /// Without the first run, which only filled the cache.
    double medianMs() const { return median({m_times.begin() + 1, m_times.end()}); }

private:
    SQLite::Database m_database;
    SQLite::Statement m_query;
    std::vector<double> m_times;
};

struct YearTimes {
    double slowest = 0;
    double products = 0;
    double bare = 0;
};

/// The slowest of a year's analyses, and profit by products beside the bare grouping: each run of the
/// screen is followed by one of the grouping, so that both see the same load of the machine.
YearTimes yearTimes(BenchStage& stage)
{
    Driver& user = stage.user;
    YearTimes times;
    BareGrouping bare(stage.store.installation(), stage.desktop.today());
    for (const auto& [analysis, name] : {std::pair(Destination::GananciasPorVentas, "profit by sales"),
                                         std::pair(Destination::GananciasPorProductos, "profit by products"),
                                         std::pair(Destination::GastosPorCompras, "expenses by purchases"),
                                         std::pair(Destination::GastosPorProductos, "expenses by products"),
                                         std::pair(Destination::ListadoTraspasos, "transfers")}) {
        stage.go(analysis);
        std::vector<double> runs;
        for (int run = 0; run < ScreenRuns; ++run) {
            user.press("MENSUAL");
            runs.push_back(stage.paints.time([&] { user.press("ANUAL"); }));
            if (analysis == Destination::GananciasPorProductos)
                bare.run();
        }
        if (user.rows().isEmpty())
            throw Failure(QString("The year of %1 is empty").arg(name));
        user.closeAll();
        explain(QString("year of %1").arg(name), median(runs));
        times.slowest = std::max(times.slowest, median(runs));
        if (analysis == Destination::GananciasPorProductos)
            times.products = median(runs);
    }
    times.bare = bare.medianMs();
    explain("year of the bare grouping", times.bare);

    stage.go(Destination::ListadoTickets);
    const QString year = QString::number(stage.desktop.today().year());
    user.fill("Hasta Fecha", "3112" + year);
    std::vector<double> runs;
    for (int run = 0; run < ScreenRuns; ++run) {
        user.fill("Desde Fecha", "0101" + year.chopped(1));
        runs.push_back(stage.paints.time([&] { user.type(year.right(1)); }));
    }
    if (user.rows().isEmpty())
        throw Failure("The year has no tickets");
    user.closeAll();
    explain("year of the ticket listing", median(runs));
    times.slowest = std::max(times.slowest, median(runs));
    return times;
}

double exitMs(BenchStage& stage, const QString& backups)
{
    std::vector<double> times;
    for (int run = 0; run < PrintRuns; ++run) {
        const auto start = Clock::now();
        regenerar(stage.store);
        backup(stage.store.installation(), backups, stage.desktop.today());
        times.push_back(millisecondsBetween(start, Clock::now()));
    }
    return median(times);
}

double startMs(const QString& probe, const QString& shop)
{
    std::vector<double> times;
    for (int run = 0; run < StartRuns; ++run) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(environment);
        const qint64 start = Clock::now().time_since_epoch() / std::chrono::nanoseconds(1);
        process.start(probe, {"--login", shop});
        if (!process.waitForFinished(60'000) || process.exitCode() != 0)
            throw Failure("The program did not reach its login: " + process.readAllStandardError());
        const qint64 painted = process.readAllStandardOutput().trimmed().toLongLong();
        times.push_back(double(painted - start) / 1e6);
    }
    return median(times);
}

/// Of this process, which runs the screens, or of the largest that it started, whichever is more.
double peakMib()
{
    const auto peakOf = [](int who) {
        rusage usage{};
        getrusage(who, &usage);
        return double(usage.ru_maxrss) / 1024;
    };
    explain("peak of the screens, MiB", peakOf(RUSAGE_SELF));
    explain("peak of the processes started, MiB", peakOf(RUSAGE_CHILDREN));
    return std::max(peakOf(RUSAGE_SELF), peakOf(RUSAGE_CHILDREN));
}

} // namespace

Figures measure(const QString& smallShop, const QString& largeShop, const QString& loginProbe)
{
    // For profiling, TARVELO_BENCH_ONLY names the figures to measure, such as "year_ms year_ratio".
    const QStringList only = qEnvironmentVariable("TARVELO_BENCH_ONLY").split(u' ', Qt::SkipEmptyParts);
    const auto wanted = [&only](std::initializer_list<const char*> names) {
        return only.isEmpty()
               || std::ranges::any_of(names, [&](const char* name) { return only.contains(name); });
    };
    Figures figures;
    if (wanted({"start_ms"}))
        figures.emplace_back("start_ms", startMs(loginProbe, largeShop));

    if (wanted({"scan_p95_ms", "growth_ratio"})) {
        TillTimes large;
        TillTimes small;
        const auto ringUpIn = [](const QString& shop, TillTimes& times) {
            BenchStage stage(shop);
            const TillTimes round = ringUp(stage);
            times.scans.insert(times.scans.end(), round.scans.begin(), round.scans.end());
            times.sales.insert(times.sales.end(), round.sales.begin(), round.sales.end());
            times.collects.insert(times.collects.end(), round.collects.begin(), round.collects.end());
        };
        for (int round = 0; round < TillRounds; ++round) {
            ringUpIn(largeShop, large);
            ringUpIn(smallShop, small);
        }
        explain("median scan, large shop", median(large.scans));
        explain("median scan, small shop", median(small.scans));
        explain("median payment, large shop", median(large.collects));
        explain("median payment, small shop", median(small.collects));
        explain("median sale of three scans, large shop", median(large.sales));
        explain("median sale of three scans, small shop", median(small.sales));
        figures.emplace_back("scan_p95_ms", percentile95(large.scans));
        figures.emplace_back("growth_ratio", median(large.sales) / median(small.sales));
    }

    QTemporaryDir backups;
    {
        BenchStage stage(largeShop);
        if (wanted({"search_p95_ms"}))
            figures.emplace_back("search_p95_ms", percentile95(search(stage)));
        if (wanted({"save_ratio"}))
            figures.emplace_back("save_ratio", saveRatio(stage));
        if (wanted({"inventory_ms"}))
            figures.emplace_back("inventory_ms", inventoryMs(stage));
        if (wanted({"year_ms", "year_ratio"})) {
            const YearTimes year = yearTimes(stage);
            figures.emplace_back("year_ms", year.slowest);
            figures.emplace_back("year_ratio", year.products / year.bare);
        }
        if (wanted({"preview_ms"}))
            figures.emplace_back("preview_ms", previewMs(stage));
        if (wanted({"exit_ms"}))
            figures.emplace_back("exit_ms", exitMs(stage, backups.path()));
    }
    figures.emplace_back("peak_mib", peakMib());
    return figures;
}

} // namespace tarvelo
