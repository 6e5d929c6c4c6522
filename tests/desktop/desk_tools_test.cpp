#include "desktop/system_desktop.h"
#include "support/fake_desktop.h"
#include "support/matchers.h"
#include "support/private_cups.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace tarvelo {
namespace {

/// Puts the setting back as it was, or takes it away again, when the guard goes.
auto restoring(QSettings& settings, const QString& key)
{
    // The old value is read here, when the guard is made, so the guard has to be made before the
    // key is changed. The settings are held by reference and must outlive it.
    return qScopeGuard([&settings, key, before = settings.value(key)] {
        // An invalid QVariant means that the key did not exist; writing it back would leave a key
        // behind where there was none.
        if (before.isValid())
            settings.setValue(key, before);
        else
            settings.remove(key);
    });
}

} // namespace

TEST(SystemDesktop, NamesTheMachineAndTheLoginAsTheSystemKeepsThem)
{
    const QString identity = SystemDesktop().workstation();
#ifdef Q_OS_WIN
    // Windows sets these at login; a program that changes them does not change who it runs as.
    EXPECT_EQ(identity.toUpper(),
              (qEnvironmentVariable("COMPUTERNAME") + " # " + qEnvironmentVariable("USERNAME")).toUpper());
    const QByteArray user = qgetenv("USERNAME");
    const QByteArray machine = qgetenv("COMPUTERNAME");
    // Captures by reference, which holds because both values are declared earlier and so are
    // destroyed after the guard has run.
    const auto restore = qScopeGuard([&] {
        qputenv("USERNAME", user);
        qputenv("COMPUTERNAME", machine);
    });
    qputenv("USERNAME", "INTRUSO");
    qputenv("COMPUTERNAME", "OTRA");
    // Asks a fresh object, so a name kept inside the first one cannot make this pass.
    EXPECT_EQ(SystemDesktop().workstation(), identity);
#else
    // Both commands end their output with a newline, hence the trimming: "caja1\n" and "ana\n"
    // give "caja1 # ana".
    EXPECT_EQ(identity,
              QString(outputOf("hostname", {}).trimmed() + " # " + outputOf("id", {"-un"}).trimmed()));
#endif
}

TEST(SystemDesktop, ProposesTheSystemDriveForBackupsOnWindowsAndTheHomeFolderElsewhere)
{
#ifdef Q_OS_WIN
    EXPECT_EQ(SystemDesktop().defaultBackupFolder(), "C:\\");
#else
    EXPECT_EQ(SystemDesktop().defaultBackupFolder(), QDir::homePath());
#endif
}

TEST(SystemDesktop, KeepsEachShopsFirstStartInTheUsersOwnSettings)
{
    // Fresh random identities, so no earlier run can have left a record for them.
    const QString shops[] = {QUuid::createUuid().toString(QUuid::WithoutBraces),
                             QUuid::createUuid().toString(QUuid::WithoutBraces)};
    QSettings settings("Tarvelo", "Tarvelo");
    const auto restore = restoring(settings, "started");
    const auto forget = qScopeGuard([&] {
        for (const QString& shop : shops)
            settings.remove("tiendas/" + shop);
    });
    // With a record left by earlier use, the first call with an empty identity below would already
    // answer false. The sync writes the removal out before SystemDesktop looks.
    settings.remove("started");
    settings.sync();

    SystemDesktop desktop;
    EXPECT_TRUE(desktop.takeFirstRun(shops[0], "C:/Tienda"));
    EXPECT_FALSE(desktop.takeFirstRun(shops[0], "C:/Tienda"));
    // Another object and another folder still find the record: it is kept outside the object and
    // goes by the identity, not by the folder.
    EXPECT_FALSE(SystemDesktop().takeFirstRun(shops[0], "D:/"));
    // A new shop, even in the same folder, starts with its own first start.
    EXPECT_TRUE(SystemDesktop().takeFirstRun(shops[1], "C:/Tienda"));
    // Shops made before they had an identity share the record that all shops shared then.
    EXPECT_TRUE(desktop.takeFirstRun({}, "C:/Vieja"));
    EXPECT_FALSE(desktop.takeFirstRun({}, "C:/Otra vieja"));
    EXPECT_FALSE(desktop.takeFirstRun(shops[1], "C:/Tienda"));
#ifdef Q_OS_WIN
    const QSettings registry("HKEY_CURRENT_USER\\Software\\Tarvelo\\Tarvelo", QSettings::NativeFormat);
    EXPECT_TRUE(registry.contains("started"));
    // The record holds the folder, given with forward slashes and kept with the system's own
    // separators.
    EXPECT_EQ(registry.value("tiendas/" + shops[0]).toString(), "C:\\Tienda");
#else
    EXPECT_TRUE(settings.fileName().startsWith(QDir::homePath())) << settings.fileName().toStdString();
    EXPECT_EQ(settings.value("tiendas/" + shops[0]).toString(), "C:/Tienda");
#endif
}

#ifdef Q_OS_WIN
namespace {

// Finds visible top-level windows whose title is exactly this one. Windows without a title are
// passed over, and a title beyond 255 characters is cut by the buffer and cannot match.
std::vector<HWND> windowsTitled(const QString& title)
{
    struct Search {
        std::wstring title;
        std::vector<HWND> found;
    } search{title.toStdWString(), {}};
    EnumWindows(
        [](HWND window, LPARAM parameter) -> BOOL {
            // EnumWindows takes a plain function pointer, so the lambda can capture nothing and
            // the search travels through the parameter.
            auto& search = *reinterpret_cast<Search*>(parameter);
            wchar_t text[256];
            if (IsWindowVisible(window) && GetWindowTextW(window, text, int(std::size(text))) > 0
                && search.title == text)
                search.found.push_back(window);
            // Goes on to the next window; stopping at the first match would hide a second copy of
            // a program.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

QString standIns()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + "/stand-ins");
}

} // namespace

TEST(SystemDesktop, StartsTheKeyboardAndTheCalculatorOnceAndBringsTheirWindowsBack)
{
    const QByteArray path = qgetenv("PATH");
    const auto restore = qScopeGuard([&] { qputenv("PATH", path); });
    qputenv("PATH", standIns().toLocal8Bit() + ";" + path);

    SystemDesktop desktop;
    const std::pair<QString, std::function<void()>> tools[] = {
        {"On-Screen Keyboard", [&] { desktop.showKeyboard(); }},
        {"Calculadora", [&] { desktop.startCalculator(); }},
    };
    for (const auto& [title, start] : tools) {
        // A window already open under this title would be counted as the one started here.
        ASSERT_THAT(windowsTitled(title), testing::IsEmpty()) << title.toStdString();
        start();
        waitUntil(title, [&] { return windowsTitled(title).size() == 1; });
        const HWND window = windowsTitled(title).front();
        // Minimized so that the second start has something visible to undo; were it not iconic,
        // the wait for its return would pass at once.
        ShowWindow(window, SW_MINIMIZE);
        ASSERT_TRUE(IsIconic(window));

        start();
        waitUntil(title + " restored", [&] { return !IsIconic(window); });
        // A second program, had one been started, would have shown its window by now.
        QThread::msleep(500);
        EXPECT_EQ(windowsTitled(title).size(), 1) << title.toStdString();
        PostMessageW(window, WM_CLOSE, 0, 0);
        // PostMessageW returns before the window has handled the message, so its end is waited
        // for.
        waitUntil(title + " closed", [&] { return windowsTitled(title).empty(); });
    }
}

TEST(SystemDesktop, OpensPagesAndMailLinksWithTheProgramsTheUserHasForThem)
{
    const QTemporaryDir folder;
    const QUrl links[] = {QUrl("https://www.example.com/tienda?pagina=2"),
                          QUrl("mailto:pedidos@example.com?subject=Pedido%2012")};
    for (const QUrl& link : links) {
        // The program that the user chose for the kind of link, or else the kind's own; the classes of the
        // whole machine, because Wine reads no classes of the user.
        const QString scheme = link.scheme();
        const QString kind =
            QSettings(
                "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\Shell\\Associations\\UrlAssociations\\"
                    + scheme + "\\UserChoice",
                QSettings::NativeFormat)
                .value("ProgId", scheme)
                .toString();
        QSettings handler("HKEY_CLASSES_ROOT\\" + kind + "\\shell\\open\\command", QSettings::NativeFormat);
        // QSettings uses the name "Default" for a registry key's unnamed value, which holds the
        // command to run.
        const auto restore = restoring(handler, "Default");
        const QString record = folder.filePath(scheme + ".txt");
        // The three arguments are filled in together, so the "%1" put in place of %3 stays as it
        // is, for the shell to replace with the link.
        handler.setValue("Default", QString("\"%1\\record-arguments.exe\" \"%2\" \"%3\"")
                                        .arg(standIns(), QDir::toNativeSeparators(record), "%1"));
        handler.sync();

        EXPECT_TRUE(SystemDesktop().open(link));
        QFile opened(record);
        // The program runs on its own after open returns; the size stays 0 until it has written
        // its record.
        waitUntil("the " + scheme + " link", [&] { return opened.size() > 0; });
        ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
        EXPECT_EQ(QUrl(QString(opened.readAll())), link);
    }
}

TEST(SystemDesktop, SaysWhenTheShellHasNothingToOpenALinkOrADocumentWith)
{
    const QTemporaryDir folder;
    SystemDesktop desktop;
    EXPECT_FALSE(desktop.open(QUrl("tarvelo-sin-programa:algo")));
    EXPECT_FALSE(desktop.open(QUrl::fromLocalFile(folder.filePath("no-esta.pdf"))));
}
#else
TEST(SystemDesktop, HandsLinksToXdgOpenAndSaysWhenItFindsNothingToOpenThemWith)
{
    const QTemporaryDir folder;
    const QString record = folder.filePath("abierto.txt");
    const QByteArray path = qgetenv("PATH");
    const auto restore = qScopeGuard([&] { qputenv("PATH", path); });
    qputenv("PATH", folder.path().toLocal8Bit() + ":" + path);
    const QString file = folder.filePath("guía de la tienda.html");
    // Creates an empty file, closed again at the end of the statement. The accent and the spaces
    // in its name show whether the path arrives whole, and as a path rather than a file URL.
    QFile(file).open(QIODevice::WriteOnly);

    // What the stand-in does after it has noted what it was given.
    const struct {
        const char* does;
        QUrl link;
        bool opened;
        QString given;
    } cases[] = {
        {"exit 0", QUrl("https://www.example.com/tienda?pagina=2"), true,
         "https://www.example.com/tienda?pagina=2"},
        {"exit 0", QUrl::fromLocalFile(file), true, file},
        // Its answers when it finds no program for the link, and when the one that it found failed.
        {"exit 3", QUrl("mailto:pedidos@example.com"), false, "mailto:pedidos@example.com"},
        {"exit 4", QUrl("https://www.example.com/"), false, "https://www.example.com/"},
        {"kill -9 $$", QUrl("https://www.example.com/"), false, "https://www.example.com/"},
        // It runs a program that it found until that program ends, and counts as opened meanwhile.
        {"while [ -e \"$ABIERTO\" ]; do sleep 0.1; done", QUrl("mailto:pedidos@example.com"), true,
         "mailto:pedidos@example.com"},
    };
    qputenv("ABIERTO", record.toLocal8Bit());
    for (const auto& each : cases) {
        SCOPED_TRACE(each.does);
        QFile opener(folder.filePath("xdg-open"));
        ASSERT_TRUE(opener.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The argument is noted before the case's command runs, so the record is there even when
        // the script then fails or kills itself. printf '%s' adds no newline, which lets the text
        // be compared exactly.
        opener.write(QString("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\n%2\n").arg(record, each.does).toUtf8());
        opener.close();
        // A newly written file is not executable, and could not be run as a program without this.
        opener.setPermissions(opener.permissions() | QFile::ExeOwner);
        // Without this, a record from the case before could pass for this one's.
        QFile::remove(record);

        EXPECT_EQ(SystemDesktop().open(each.link), each.opened);
        QFile given(record);
        ASSERT_TRUE(given.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(given.readAll()), each.given);
    }
    // Which ends the program still running.
    QFile::remove(record);
}
#endif

} // namespace tarvelo
