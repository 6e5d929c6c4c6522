#include "data/article.h"
#include "pos/sale_store.h"
#include "support/fake_desktop.h"
#include "support/matchers.h"
#include "support/private_cups.h"
#include "ui/press_guard.h"

#include <QThread>

namespace tarvelo {
namespace {

/// build/tarvelo itself, on an X display and a print server of its own, worked with xdotool.
class RealProgram : public testing::Test {
protected:
    void SetUp() override
    {
        NEEDS_LINUX_TOOLS("xdotool, pdftotext, pdfinfo, pdftoppm and zbarimg");
        cups.emplace();
        display.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-noreset"});
        if (!display.waitForReadyRead(60'000))
            throw Failure("Xvfb does not start");
        qputenv("DISPLAY", ":" + display.readLine().trimmed());
        start(installation);
    }

    /// Makes a new shop in that folder with tarvelo-setup and starts the program there, as a shortcut would.
    void start(const Installation& shop)
    {
        outputOf(binaries.filePath("tarvelo-setup"), {shop.folder()});
        startAgain(shop);
    }

    void startAgain(const Installation& shop)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("HOME", home.path());
        environment.remove("XDG_CONFIG_HOME");
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(shop.folder());
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(binaries.filePath("tarvelo"), QStringList());
    }

    void stop()
    {
        program.kill();
        program.waitForFinished();
    }

    static void logIn()
    {
        on("frmcontrase");
        type("admin\tadmin");
        press("Return");
    }

    ~RealProgram() override
    {
        for (QProcess* process : {&program, &display}) {
            process->terminate();
            process->waitForFinished();
        }
    }

    static QString windowProperty(const QString& window, const QString& name)
    {
        QProcess xprop;
        xprop.start("xprop", {"-id", window, name});
        xprop.waitForFinished();
        return QString(xprop.readAll()).simplified().section(' ', -1).remove('"');
    }

    /// The screen in front: the one that has the keyboard, or the newest of ours that shows over it without
    /// taking it, as a message or the collect's panel does. A message is named after its opener, as in
    /// "frmnum/message".
    static QString focusedScreen()
    {
        QString window = outputOf("xdotool", {"getwindowfocus", "-f"}).trimmed();
        if (window.toInt() <= 1)
            return {};
        // None shows for a moment as one closes and the next opens, and then xdotool fails.
        QProcess search;
        search.start("xdotool", {"search", "--onlyvisible", "--classname", "tarvelo"});
        search.waitForFinished();
        const QStringList shown = QString(search.readAll()).split('\n', Qt::SkipEmptyParts);
        for (bool over = true; over;) {
            over = false;
            for (const QString& each : shown) {
                const QString below = windowProperty(each, "WM_TRANSIENT_FOR");
                if (below.toULongLong(nullptr, 0) == window.toULongLong()) {
                    window = each;
                    over = true;
                    break;
                }
            }
        }
        const QString name = windowProperty(window, "WM_WINDOW_ROLE");
        return name == "message"
                   ? windowProperty(windowProperty(window, "WM_TRANSIENT_FOR"), "WM_WINDOW_ROLE") + "/message"
                   : name;
    }

    /// Waits for a screen, letting self-closing messages pass, and presses keys on it.
    static void on(const QString& screen, const QString& keys = {})
    {
        try {
            const auto focused = [&] {
                const QString name = focusedScreen();
                return name.startsWith(screen) && !name.mid(screen.size()).contains('/');
            };
            // The keyboard reaches a window a moment before the program has let go of the one that closed,
            // and keys sent in between are lost: the focus must hold before they go. After a message that
            // closed by itself, the program also ignores what comes within a moment.
            waitUntil(screen, [&] {
                if (!focused())
                    return false;
                QThread::msleep(PressGuard::Moment.count() + 150);
                return focused();
            });
        } catch (const Failure& failure) {
            outputOf("import", {"-window", "root", "real-program.png"});
            throw Failure(failure.text() + " on " + focusedScreen() + "; see real-program.png");
        }
        press(keys);
    }

    static void press(const QString& keys)
    {
        if (!keys.isEmpty())
            outputOf("xdotool", QStringList{"key"} + keys.split(' '));
    }

    static void type(const QString& text) { outputOf("xdotool", {"type", text}); }

    static void clickAt(int x, int y)
    {
        outputOf("xdotool", {"getwindowfocus", "-f", "mousemove", "--window", "%1", QString::number(x),
                             QString::number(y), "click", "1"});
    }

    void configureTheShop()
    {
        on("frmempresa");
        type("la plaza\tb12345678\t\t\t\t947000000");
        press("alt+g");
        on("frmempleados", "alt+c");
        on("frmconftpv", "Tab Tab space Tab Tab Tab Tab space Tab Tab space Tab Tab Tab Tab space alt+g");

        // The chooser lists ETIQUETAS, LISTADOS and TICKETS.
        on("frmimpresoras", "Tab Tab");
        for (const int row : {2, 0, 1}) {
            press("space");
            on("printerChooser");
            clickAt(100, 126 + 44 * row);
            on("frmimpresoras", "Tab");
        }
        press("alt+g");

        for (const QString sizes : {"frmnum", "frmtal"}) {
            on(sizes + "/message", "a");
            on(sizes, "alt+g");
        }
        on("frmexistencias", "alt+g");
        on("frmetiquetasc", "o");
        on("frmetiquetascom", "space alt+g");
        on("frmetiquetasc", "v");
        on("frmbackup", "Tab space v");
        on("frmprincipal/message");
    }

    void createAnArticleAndPrintItsLabel()
    {
        on("frmprincipal", "alt+f i o");
        on("frmcomplementos");
        type("n\tcinturon\t");
        press("Down Tab Down Tab Tab Down Tab Down Tab Tab");
        type("5\t8\t19,90");
        press("alt+g alt+i");
        on("frmimprimir", "e");
        on("frmetiquetas", "1 alt+a");
        waitUntil("the label", [this] { return !cups->jobs("ETIQUETAS").isEmpty(); });
        waitUntil("the main window", [] {
            press("Escape");
            return focusedScreen() == "frmprincipal";
        });
    }

    QString scanTheLabel()
    {
        const QString picture = home.filePath("label");
        outputOf("pdftoppm", {"-r", "203", "-singlefile", "-png", cups->jobs("ETIQUETAS").first(), picture});
        return outputOf("zbarimg", {"-q", "--raw", "--nodbus", picture + ".png"}).trimmed();
    }

    const QDir binaries{QCoreApplication::applicationDirPath() + "/.."};
    QTemporaryDir home;
    Installation installation{home.filePath("tienda")};
    std::optional<PrivateCups> cups;
    QProcess display;
    QProcess program;
};

} // namespace

TEST_F(RealProgram, ANewShopSellsItsFirstArticleAndLeavesABackup)
{
    logIn();
    configureTheShop();
    createAnArticleAndPrintItsLabel();

    on("frmprincipal");
    clickAt(130, 220);
    on("frmventa");
    type(scanTheLabel());
    press("Return r");
    on("frmcobrar");
    type("50");
    press("alt+a");
    on("frmventa", "alt+j alt+v");
    on("frmprincipal", "s");
    on("frmsalir", "s");
    ASSERT_TRUE(program.waitForFinished(60'000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    EXPECT_EQ(pageSizeOf(cups->jobs("ETIQUETAS").first()), QSize(57, 32));
    const QStringList tickets = cups->jobs("TICKETS");
    ASSERT_THAT(tickets, SizeIs(2));
    EXPECT_EQ(pageSizeOf(tickets[0]).width(), 80);
    EXPECT_THAT(Printed{.pdfFile = tickets[0]}.text(),
                AllOf(HasText("LA PLAZA"), HasText("CINTURON"), HasText("30,10")));
    EXPECT_EQ(outputOf("cat", {tickets[1]}).toHex(), "1b700019fa");
    EXPECT_THAT(cups->jobs("LISTADOS"), IsEmpty());

    const QStringList backups = QDir(home.path()).entryList({"?\?-?\?-????"});
    ASSERT_THAT(backups, SizeIs(1));
    Store copy{Installation(home.filePath(backups.first()))};
    EXPECT_EQ(readSale(copy, SaleNumber(1)).value().pagado, 19.90_eur);
    EXPECT_EQ(readArticle(copy, {Kind::Complementos, ArticleCode(1)}).value().esist, 4);
}

TEST_F(RealProgram, EveryNewShopStartsWithItsOwnFirstStart)
{
    logIn();
    on("frmprincipal/message");
    stop();
    startAgain(installation);
    logIn();
    on("frmprincipal");
    stop();

    // Another shop for the same user, as when a shop is made anew after the first.
    const Installation other(home.filePath("otra tienda"));
    start(other);
    logIn();
    on("frmprincipal/message");

    QFile settings(home.filePath(".config/Tarvelo/Tarvelo.conf"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QString recorded = settings.readAll();
    for (const Installation& shop : {installation, other})
        EXPECT_THAT(recorded, HasText(shop.identity() + "=" + shop.folder()));
}

} // namespace tarvelo
