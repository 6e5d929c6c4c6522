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
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gmock/gmock.h>

namespace tarvelo {
namespace {

using testing::Contains;
using testing::Each;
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
};

/// What the chooser that `choose` opens shows, and what it answers once it is closed.
Seen chooserAsOpened(const std::function<void()>& choose, const QString& dated = {})
{
    Seen seen;
    QTimer::singleShot(0, [&seen, dated] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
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
    EXPECT_EQ(folder.date, QLocale().toString(QFileInfo(dated).lastModified(), QLocale::ShortFormat));

    const Seen file = chooserAsOpened([&] { EXPECT_EQ(desktop.chooseFile(nullptr), ""); });
    EXPECT_THAT(file.buttons, IsSupersetOf({"&Abrir", "Cancelar"}));
    for (const Seen& chooser : {folder, file}) {
        EXPECT_THAT(chooser.controlHeights, Each(Ge(44)));
        EXPECT_GE(chooser.size.width(), 760);
        EXPECT_GE(chooser.size.height(), 520);
    }
}

} // namespace tarvelo
