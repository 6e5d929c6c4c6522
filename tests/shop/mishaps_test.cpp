#include "pos/frmventa.h"
#include "pos/sale_store.h"
#include "support/fixtures.h"

#include <QScopeGuard>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace tarvelo {
namespace {

/// What can go wrong with the machine while a customer is paying.
class Mishaps : public ScreenTest {
protected:
    Mishaps()
    {
        setUpPrinting();
        store.update("TPV", {{"TICKET", 1}, {"LOGO", 1}});
        user.open([this] { openTill(context, nullptr); });
        user.scan(barcode(boots, "38"));
    }

    void pay()
    {
        user.press("COBRAR");
        user.press("TARJETA");
        user.press("ACEPTAR");
    }

    void expectNothingStoredAndTheSaleStillOnScreen()
    {
        EXPECT_FALSE(readSale(store, SaleNumber(1)));
        EXPECT_EQ(stock(boots, "38"), 3);
        EXPECT_THAT(user.rows(), SizeIs(1));
    }

    void expectStoredOnce()
    {
        EXPECT_EQ(store.number("SELECT sum(PAGADO) FROM FACTURA"), 7995);
        EXPECT_EQ(stock(boots, "38"), 2);
    }

    static void spoil(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{ni esto ni aquello");
    }

    Article boots = addArticle(Kind::Calzado, Gender::Senora, "BOTIN", 79.95_eur);
};

} // namespace

TEST_F(Mishaps, FullDisk)
{
    // The file cannot grow, and these observations need a further page.
    store.execute("PRAGMA max_page_count = 1");
    qobject_cast<QPlainTextEdit*>(user.control("Observaciones de la Venta :"))
        ->setPlainText(QString(9000, 'X'));
    pay();
    EXPECT_THAT(user.acknowledge().text, HasText("El disco está lleno"));
    expectNothingStoredAndTheSaleStillOnScreen();

    store.execute("PRAGMA max_page_count = 100000");
    pay();
    expectStoredOnce();
}

TEST_F(Mishaps, ReadOnlyFolder)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Takes the rights away with chmod and seteuid, which Windows has not";
#else
    const QString refusal = "No hay permiso para escribir en la carpeta de los datos ("
                            + QDir::toNativeSeparators(installation.dataFolder())
                            + "). Pida a quien administra los equipos de la tienda que dé a este usuario "
                              "permiso para escribir en ella y en sus archivos.";
    // From the start SQLite cannot make the journal beside the tables; in the middle of the commit, once it
    // has written them, it cannot delete it. It names nothing either way, in English.
    for (const bool midway : {false, true}) {
        SCOPED_TRACE(midway ? "in the middle of the commit" : "from the start");
        // No permission stops root, so root becomes nobody for the while.
        const uid_t self = geteuid();
        const QFile::Permissions rights = QFile::permissions(installation.dataFolder());
        constexpr QFile::Permissions Writes =
            QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
        outputOf("chown", {"-R", QString("%1:%1").arg(self == 0 ? 65534 : self), folder.path()});
        const auto restore = qScopeGuard([&] {
            QFile::setPermissions(installation.dataFolder(), rights);
            EXPECT_EQ(seteuid(self), 0);
            outputOf("chown", {"-R", QString("%1:%1").arg(self), folder.path()});
        });
        ASSERT_EQ(seteuid(self == 0 ? 65534 : self), 0);
        if (!midway) {
            ASSERT_TRUE(QFile::setPermissions(installation.dataFolder(), rights & ~Writes));
        }
        const BeforeDeleting taking([&](const QString& file) {
            if (midway && file.endsWith("BRISONDO.DBC-journal")) {
                EXPECT_TRUE(QFile::setPermissions(installation.dataFolder(), rights & ~Writes));
            }
            return SQLITE_OK;
        });
        pay();
        EXPECT_EQ(user.acknowledge().text, refusal);
        EXPECT_FALSE(user.message());
    }
    expectNothingStoredAndTheSaleStillOnScreen();
    pay();
    expectStoredOnce();
#endif
}

TEST_F(Mishaps, VanishedPrinter)
{
    desktop.printers.clear();
    pay();
    EXPECT_THAT(user.acknowledge().text, HasText("No se encuentra la impresora"));
    expectStoredOnce();
}

TEST_F(Mishaps, BrokenLayout)
{
    spoil(QDir(installation.layoutsFolder()).filePath("ticketl.json"));
    pay();
    EXPECT_THAT(user.acknowledge().text, HasText("ticketl.json está dañado"));
    expectStoredOnce();
}

TEST_F(Mishaps, BrokenLogoIsLeftOffTheTicket)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    spoil(installation.defaultLogo());
    pay();
    EXPECT_THAT(desktop.lastPrint().text(), HasText("79,95"));
    expectStoredOnce();
}

} // namespace tarvelo
