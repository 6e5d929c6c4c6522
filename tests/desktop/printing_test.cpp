#include "desktop/system_desktop.h"
#include "support/matchers.h"
#include "support/private_cups.h"

#include <QPageSize>
#include <QPainter>

namespace tarvelo {

// One test, because the CUPS library remembers the first server that it talked to. On Windows the jobs go
// through the spooler, which Wine hands to CUPS.
TEST(SystemDesktop, PrintsThroughCupsAndReportsWhatDoesNotArrive)
{
    if (!PrivateCups::reachable())
        GTEST_SKIP() << "Needs a CUPS server of its own, which scripts/windows-tests starts before Wine";
    PrivateCups cups;
    SystemDesktop desktop;
    EXPECT_THAT(desktop.printerNames(), testing::UnorderedElementsAre("TICKETS", "ETIQUETAS", "LISTADOS"));

    int dotsPerInch = 0;
    PrintJob job{
        "prueba", {}, 1, [&](QPainter& painter, int) { dotsPerInch = painter.device()->logicalDpiX(); }};
    const std::tuple<QString, QSize, int> pages[] = {{"TICKETS", {80, 412}, 203},
                                                     {"TICKETS", {80, 31}, 203},
                                                     {"ETIQUETAS", {57, 32}, 203},
                                                     {"LISTADOS", {210, 297}, 600},
                                                     {"LISTADOS", {297, 210}, 600}};
    QMap<QString, int> jobs;
    for (const auto& [queue, size, resolution] : pages) {
        job.pageSize = size;
        ASSERT_TRUE(desktop.print(nullptr, job, queue, PrintVia::Printer));
        const QSize printed = pageSizeOf(cups.job(queue, jobs[queue]++));
#ifdef Q_OS_WIN
        // Wine's PostScript driver takes only the papers that the printer names: it puts a page of a size
        // of the program's own (DMPAPER_USER) on the default paper, and reports a resolution of its own.
        if (QPageSize::id(QSizeF(size), QPageSize::Millimeter) == QPageSize::Custom)
            continue;
#endif
        EXPECT_EQ(printed, size) << queue.toStdString();
        EXPECT_EQ(dotsPerInch, resolution);
    }

    const QByteArray bytes("\x1b\x70\x00\x19\xfa", 5);
    ASSERT_TRUE(desktop.sendRaw("TICKETS", "cajon", bytes));
    QFile spooled(cups.job("TICKETS", jobs["TICKETS"]));
    ASSERT_TRUE(spooled.open(QIODevice::ReadOnly));
    EXPECT_EQ(spooled.readAll(), bytes);

#ifdef Q_OS_WIN
    // A queue that refuses jobs takes a CUPS command, which a Windows program cannot run.
    const QStringList refusing = {"RETIRADA"};
#else
    cups.reject("TICKETS");
    const QStringList refusing = {"TICKETS", "RETIRADA"};
#endif
    for (const QString& queue : refusing) {
        EXPECT_THROW(desktop.print(nullptr, job, queue, PrintVia::Printer), PrintError)
            << queue.toStdString();
        EXPECT_THROW(desktop.sendRaw(queue, "cajon", bytes), PrintError) << queue.toStdString();
    }
}

} // namespace tarvelo
