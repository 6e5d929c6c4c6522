#include "programas/maintenance.h"
#include "programas/wiring.h"
#include "purchases/purchase_store.h"
#include "shop/stock_tally.h"
#include "support/fixtures.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

namespace tarvelo {
namespace {

class Workstation : public QProcess {
public:
    Workstation(const Installation& installation, const QStringList& arguments)
    {
        // As text, which on Windows ends its lines with \r\n.
        start(QCoreApplication::applicationDirPath() + "/test-workstation",
              QStringList{installation.folder()} + arguments, QIODevice::ReadWrite | QIODevice::Text);
    }

    QString nextLine()
    {
        while (!canReadLine() && waitForReadyRead(-1)) {
        }
        return readLine().trimmed();
    }

    /// Waits for the end, and returns the lines that are left.
    QStringList finish()
    {
        waitForFinished(-1);
        EXPECT_EQ(QString(readAllStandardError()), "");
        return QString(readAll()).split('\n', Qt::SkipEmptyParts);
    }
};

class Durability : public ScreenTest {
protected:
    Durability()
    {
        for (const Kind kind : AllKinds)
            articles.push_back(addArticle(kind, Gender::Senora, "ARTICULO", 1_eur));
        addSupplier("PROVEEDOR");
        store.insert("TIENDAS", {{"NOMBRE", "CENTRO"}});
        initial = stockBeforeDocuments(store);
    }

    /// Undamaged, with every document whole and the stock in step with them.
    void expectSound(Store& checked) const
    {
        EXPECT_EQ(checked.text("PRAGMA integrity_check"), "ok");
        const std::array<QString, 2> documents[] = {
            {"SELECT COD_PRI, 3, BASE FROM FACTURA WHERE NOT DELETED",
             "SELECT COD_VEN, count(*), sum(PRECIO * CANT) FROM CONCEPTOS WHERE NOT DELETED GROUP BY 1"},
            {"SELECT COD_COM, 3, BASE FROM COMPRA",
             "SELECT COD_COMPR, count(*), sum(TOTAL) FROM PEDIDO GROUP BY 1"},
            {"SELECT COD_PRI, 3, TOTAL FROM TRANSPASOS",
             "SELECT COD_TRA, count(*), sum(COSTE * CANT) FROM INVENTARIO GROUP BY 1"},
        };
        for (const auto& [headers, lines] : documents) {
            EXPECT_THAT(checked.texts(headers + " EXCEPT " + lines), IsEmpty());
            EXPECT_THAT(checked.texts(lines + " EXCEPT " + headers), IsEmpty());
        }
        EXPECT_EQ(stockBeforeDocuments(checked), initial);
    }

    /// Each reported document is stored, and no number was given twice.
    void expectStored(const QStringList& reports)
    {
        QSet<QString> seen;
        for (const QString& report : reports) {
            const QStringList words = report.split(' ');
            EXPECT_EQ(
                store.number("SELECT count(*) FROM " + words[0] + " WHERE rowid = ?", {words[1].toInt()}), 1)
                << report.toStdString();
            seen << words[0] + words[1];
        }
        EXPECT_EQ(seen.size(), reports.size());
    }

    QStringList killAtRandom(const QStringList& arguments)
    {
        Workstation victim(installation, arguments);
        EXPECT_EQ(victim.nextLine(), "ready");
        QThread::usleep(random.bounded(40'000));
        victim.kill();
        return victim.finish();
    }

    std::vector<Article> articles;
    StockTally initial;
    QRandomGenerator random{7};
};

} // namespace

TEST_F(Durability, EightTillsLoseNoNumberAndNoUnit)
{
    std::vector<std::unique_ptr<Workstation>> tills;
    for (int seed = 0; seed < 8; ++seed)
        tills.push_back(std::make_unique<Workstation>(
            installation, QStringList{"documents", QString::number(seed), "200"}));
    QStringList reports;
    for (const auto& till : tills)
        reports << till->finish().mid(1);

    ASSERT_EQ(reports.size(), 8 * 200 * 3);
    expectStored(reports);
    expectSound(store);
    for (int kind = 0; kind < 3; ++kind) {
        int expected = articles[size_t(kind)].esist;
        for (const QString& report : std::as_const(reports))
            expected += report.section(' ', 2 + kind, 2 + kind).toInt();
        EXPECT_EQ(stock(articles[size_t(kind)]), expected);
    }
}

TEST_F(Durability, KilledWhileSavingLeavesWholeDocuments)
{
    QStringList reports;
    for (int kill = 0; kill < 200 && !HasFailure(); ++kill) {
        reports << killAtRandom({"documents", QString::number(kill), "1000000"});
        if (kill % 10 == 9)
            expectSound(store);
    }
    EXPECT_THAT(reports, Not(IsEmpty()));
    expectStored(reports);
    EXPECT_TRUE(store.whileAlone([] {}));
}

TEST_F(Durability, KilledWhilePackingOrCopyingLeavesTheDataAndTheBackupSound)
{
    // A shop of its own, because packing waits for every other connection to go.
    Workstation(installation, {"documents", "1", "50"}).finish();
    const Installation alone(folder.filePath("sola"));
    copyFolder(installation.folder(), alone.folder());
    installation = alone;
    backup(alone, folder.path(), desktop.today());

    for (int kill = 0; kill < 60 && !HasFailure(); ++kill) {
        killAtRandom({"maintenance", folder.path()});
        Store data(alone);
        expectSound(data);
        EXPECT_TRUE(data.whileAlone([] {}));
        Store copy{Installation(folder.filePath("05-03-2026"))};
        expectSound(copy);
    }
}

TEST_F(Durability, TwoWorkstationsSavingOneOpenPurchaseReceiveItsLinesOnce)
{
    Purchase purchase = newPurchase(store, EmployeeCode(1), desktop.today());
    purchase.supplier = SupplierCode(1);
    for (const Article& article : articles) {
        purchase.lines.push_back({.article = article.key,
                                  .numtall = article.key.kind == Kind::Complementos ? "-----" : "38",
                                  .unid = 2 + int(article.key.kind),
                                  .precio = 1_eur});
    }
    const PurchaseNumber number = savePurchase(store, purchase).purchase.number;

    // Both have read the lines as open before either saves.
    std::array<std::unique_ptr<Workstation>, 2> both;
    for (auto& workstation : both) {
        workstation = std::make_unique<Workstation>(installation,
                                                    QStringList{"receive", QString::number(number.value())});
        ASSERT_EQ(workstation->nextLine(), "ready");
        ASSERT_EQ(workstation->nextLine(), "read");
    }
    for (auto& workstation : both)
        workstation->write("\n");
    QStringList answers;
    for (auto& workstation : both)
        answers << workstation->finish();
    EXPECT_THAT(answers, testing::UnorderedElementsAre("moved", "unmoved"));

    for (const Article& article : articles)
        EXPECT_EQ(stock(article), article.esist + 2 + int(article.key.kind)) << article.descrip.toStdString();
    EXPECT_EQ(store.number("SELECT count(*) FROM PEDIDO WHERE ESTADO = 'CERRADO' AND NOT NUEVO AND NOT STOK"),
              3);
    expectSound(store);
}

TEST_F(Durability, TwoEditorsOfTheSettingsTakeTurnsWhileAThirdWorkstationSells)
{
    Workstation editor(installation, {"settings"});
    ASSERT_EQ(editor.nextLine(), "ready");
    ASSERT_EQ(editor.nextLine(), "editing");
    QStringList soldMeanwhile;
    store.setWaitHandler([&] {
        if (soldMeanwhile.isEmpty()) {
            soldMeanwhile = Workstation(installation, {"documents", "1", "2"}).finish();
            editor.closeWriteChannel();
            editor.finish();
        }
        return true;
    });
    user.open([this] { wireScreens(context).open(Destination::Existencias, nullptr); });
    user.press("MODIFICAR");
    EXPECT_THAT(soldMeanwhile, SizeIs(1 + 2 * 3));
    EXPECT_EQ(user.reads("Existencias mínimas :"), "42");
}

} // namespace tarvelo
