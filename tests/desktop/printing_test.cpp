#include "desktop/system_desktop.h"
#include "support/matchers.h"
#include "support/private_cups.h"

#include <QPainter>

namespace tarvelo {

// One test, because the CUPS library remembers the first server that it talked to.
TEST(SystemDesktop, PrintsThroughCupsAndReportsWhatDoesNotArrive)
{
    NEEDS_LINUX_TOOLS("cupsd and pdfinfo");
    PrivateCups cups;
    SystemDesktop desktop;
    EXPECT_THAT(desktop.printerNames(), testing::UnorderedElementsAre("TICKETS", "ETIQUETAS", "LISTADOS"));

    int dotsPerInch = 0;
    PrintJob job{
        "prueba", {}, 1, [&](QPainter& painter, int) { dotsPerInch = painter.device()->logicalDpiX(); }};
    const std::tuple<QString, QSize, int> pages[] = {{"TICKETS", {80, 412}, 203},
                                                     {"ETIQUETAS", {57, 32}, 203},
                                                     {"LISTADOS", {210, 297}, 600},
                                                     {"LISTADOS", {297, 210}, 600}};
    for (const auto& [queue, size, resolution] : pages) {
        job.pageSize = size;
        ASSERT_TRUE(desktop.print(nullptr, job, queue, PrintVia::Printer));
        EXPECT_EQ(pageSizeOf(cups.jobs(queue).last()), size) << queue.toStdString();
        EXPECT_EQ(dotsPerInch, resolution);
    }

    const QByteArray bytes("\x1b\x70\x00\x19\xfa", 5);
    ASSERT_TRUE(desktop.sendRaw("TICKETS", "cajon", bytes));
    QFile spooled(cups.jobs("TICKETS").at(1));
    ASSERT_TRUE(spooled.open(QIODevice::ReadOnly));
    EXPECT_EQ(spooled.readAll(), bytes);

    cups.reject("TICKETS");
    for (const QString queue : {"TICKETS", "RETIRADA"}) {
        EXPECT_THROW(desktop.print(nullptr, job, queue, PrintVia::Printer), PrintError)
            << queue.toStdString();
        EXPECT_THROW(desktop.sendRaw(queue, "cajon", bytes), PrintError) << queue.toStdString();
    }
}

} // namespace tarvelo
