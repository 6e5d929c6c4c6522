#include "desktop/system_desktop.h"
#include "support/matchers.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gmock/gmock.h>

namespace tarvelo {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::IsSupersetOf;

struct Seen {
    QStringList buttons;
    QStringList labels;
    QString folderType;
    QSize size;
    std::vector<int> controlHeights;
    /// The date that the chooser shows for `dated`.
    QString date;
    QString folder;
    QStringList nameFilters;
    /// The names that can be chosen in the folder that it opened, once `awaited` is among them.
    QStringList names;
};

/// What the chooser that `choose` opens shows, and what it answers once it is closed.
Seen chooserAsOpened(const std::function<void()>& choose, const QString& dated = {},
                     const QString& awaited = {})
{
    Seen seen;
    QTimer::singleShot(0, [&seen, dated, awaited] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen.folder = dialog->directory().absolutePath();
        seen.nameFilters = dialog->nameFilters();
        if (const auto* files = dialog->findChild<QFileSystemModel*>(); files && !awaited.isEmpty()) {
            const QModelIndex folder = files->index(seen.folder);
            for (int wait = 0; wait < 500 && !seen.names.contains(awaited); ++wait) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                seen.names.clear();
                for (int row = 0; row < files->rowCount(folder); ++row) {
                    const QModelIndex file = files->index(row, 0, folder);
                    if (file.flags() & Qt::ItemIsEnabled)
                        seen.names << file.data().toString();
                }
            }
            seen.names.sort();
        }
        if (const auto* files = dialog->findChild<QFileSystemModel*>(); files && !dated.isEmpty()) {
            // The chooser reads its folder on a thread of its own.
            for (int wait = 0; wait < 500 && !files->lastModified(files->index(dated)).isValid(); ++wait)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            const QModelIndex file = files->index(dated, 3);
            const QAbstractProxyModel* shown = dialog->proxyModel();
            seen.date = (shown ? shown->mapFromSource(file) : file).data().toString();
        }
        for (const auto* button : dialog->findChildren<QPushButton*>())
            if (button->isVisible()) {
                seen.buttons << button->text();
                seen.controlHeights.push_back(button->height());
            }
        for (const auto* button : dialog->findChildren<QToolButton*>())
            if (button->isVisible())
                seen.controlHeights.push_back(button->height());
        for (const auto* label : dialog->findChildren<QLabel*>())
            seen.labels << label->text();
        seen.folderType = dialog->iconProvider()->type(QFileInfo(QDir::tempPath()));
        seen.size = dialog->size();
        dialog->reject();
    });
    choose();
    return seen;
}

} // namespace

TEST(QtDialogs, SpeakSpanishUnderAnEnglishSystemAndAreLargeEnoughToTouch)
{
    if (qEnvironmentVariable("LC_ALL") != "C") {
        // The system's language is read as the program starts: run this case again in a program started
        // under an English one.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LC_ALL", "C");
        environment.insert("LANG", "C");
        environment.remove("LANGUAGE");
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(
            QCoreApplication::applicationFilePath(),
            {"--gtest_filter="
             + QString(testing::UnitTest::GetInstance()->current_test_info()->name()).prepend("QtDialogs.")});
        ASSERT_TRUE(child.waitForFinished(120'000));
        EXPECT_EQ(child.exitCode(), 0) << child.readAll().toStdString();
        return;
    }

    SystemDesktop desktop;
    const QTemporaryDir start;
    const QString dated = start.filePath("uno");
    ASSERT_TRUE(QDir().mkdir(dated));
    const Seen folder =
        chooserAsOpened([&] { EXPECT_EQ(desktop.chooseFolder(nullptr, start.path()), ""); }, dated);
    EXPECT_THAT(folder.buttons, IsSupersetOf({"&Seleccionar", "Cancelar"}));
    EXPECT_THAT(folder.labels, Contains("Directorio:"));
#ifdef Q_OS_WIN
    // Qt names a folder's type in the words of each system, and its Spanish has neither.
    EXPECT_EQ(folder.folderType, "Carpeta de archivos");
#else
    EXPECT_EQ(folder.folderType, "Carpeta");
    // Under an English system the dates are still in Spanish. Wine takes its system's language from
    // elsewhere than these variables.
    EXPECT_NE(folder.date, QLocale::system().toString(QFileInfo(dated).lastModified(), QLocale::ShortFormat));
#endif
    // With the year in four digits, as every date of the program.
    const QDateTime modified = QFileInfo(dated).lastModified();
    EXPECT_EQ(folder.date, modified.toString("dd/MM/yyyy HH:mm"));

    const Seen picture =
        chooserAsOpened([&] { EXPECT_EQ(desktop.choosePicture(nullptr, start.path()), ""); });
    EXPECT_THAT(picture.buttons, IsSupersetOf({"&Abrir", "Cancelar"}));
    for (const Seen& chooser : {folder, picture}) {
        EXPECT_THAT(chooser.controlHeights, Each(Ge(44)));
        EXPECT_GE(chooser.size.width(), 760);
        EXPECT_GE(chooser.size.height(), 520);
    }
}

/// Else a chooser would open where the program runs, in the shop's own folder: a backup must not be
/// proposed inside what it copies.
TEST(QtDialogs, AChooserWithNoStartOpensInTheUsersOwnFolderOfItsKind)
{
    SystemDesktop desktop;
    const auto ownFolder = [](QStandardPaths::StandardLocation kind) {
        const QString own = QStandardPaths::writableLocation(kind);
        return QDir(own).exists() ? own : QDir::homePath();
    };
    const struct {
        const char* chooser;
        std::function<QString(const QString&)> open;
        QString expected;
    } cases[] = {
        {"folder", [&](const QString& start) { return desktop.chooseFolder(nullptr, start); },
         ownFolder(QStandardPaths::DocumentsLocation)},
        {"picture", [&](const QString& start) { return desktop.choosePicture(nullptr, start); },
         ownFolder(QStandardPaths::PicturesLocation)},
    };
    for (const auto& each : cases) {
        for (const QString& start : {QString(), QString("/no/hay/tal")}) {
            const Seen chooser = chooserAsOpened([&] { EXPECT_EQ(each.open(start), ""); });
            EXPECT_EQ(QDir(chooser.folder), QDir(each.expected))
                << each.chooser << " " << start.toStdString();
        }
    }
}

TEST(QtDialogs, ThePictureChooserOffersThePicturesThatCanBeShown)
{
    const QTemporaryDir folder;
    for (const char* name : {"LOGOTIPO.BMP", "logo.png", "foto.jpg", "notas.txt", "lopd.pdf"}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    SystemDesktop desktop;
    const Seen chooser = chooserAsOpened(
        [&] { EXPECT_EQ(desktop.choosePicture(nullptr, folder.path()), ""); }, {}, "logo.png");

    ASSERT_THAT(chooser.nameFilters, testing::SizeIs(1));
    EXPECT_THAT(chooser.nameFilters.first().toStdString(),
                testing::AllOf(testing::StartsWith("Imágenes (*."), testing::HasSubstr("*.bmp"),
                               testing::HasSubstr("*.jpg"), testing::HasSubstr("*.png")));
    EXPECT_THAT(chooser.names, ElementsAre("LOGOTIPO.BMP", "foto.jpg", "logo.png"));
}

} // namespace tarvelo
