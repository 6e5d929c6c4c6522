#include "desktop/system_desktop.h"
#include "support/fixtures.h"
#include "support/matchers.h"
#include "support/private_cups.h"

#include <QPageSize>
#include <QPainter>
#include <QRegularExpression>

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

#ifdef Q_OS_WIN
namespace {

/// What a job of Wine's PostScript driver carries: the resolution that it draws in, and whether the letters
/// of each font that it embeds have outlines.
struct PostScriptJob {
    int dotsPerInch = 0;
    std::map<QString, bool> outlined;
};

/// Whether a Type 1 charstring, as Wine writes it (not encrypted), draws anything.
bool drawsAnOutline(const QByteArray& charString)
{
    for (qsizetype at = 0; at < charString.size();) {
        const auto byte = uchar(charString[at]);
        if (byte >= 32) {
            // A number, of one, two or five bytes.
            at += byte <= 246 ? 1 : byte <= 254 ? 2 : 5;
            continue;
        }
        // The lines, curves and moves, a call of a shared piece, and an accented letter made of two (seac).
        if (QList<uchar>{5, 6, 7, 8, 9, 10, 21, 22, 30, 31}.contains(byte)
            || (byte == 12 && at + 1 < charString.size() && charString[at + 1] == 6))
            return true;
        at += byte == 12 ? 2 : 1;
    }
    return false;
}

PostScriptJob readPostScript(const QString& file)
{
    QFile spooled(file);
    if (!spooled.open(QIODevice::ReadOnly))
        throw Failure("Cannot read " + file);
    const QString text = QString::fromLatin1(spooled.readAll());
    PostScriptJob job;
    // The page's unit: "72 20 div 72 20 div scale" draws in twentieths of an inch.
    job.dotsPerInch = QRegularExpression(R"(72 (\d+) div 72 \d+ div scale)").match(text).captured(1).toInt();
    for (const auto& font : QRegularExpression(R"(/FontName /(\S+) def)").globalMatch(text))
        job.outlined[font.captured(1)] = false;
    // Each letter is added to its font where it is first shown.
    const QRegularExpression glyph(R"(/(\S+) findfont dup\s+/Private get begin\s+/CharStrings get begin\s+)"
                                   R"(/\S+ \d+ RD\s+([0-9a-f\s]+)\s+ND)");
    for (const auto& letter : glyph.globalMatch(text)) {
        if (drawsAnOutline(QByteArray::fromHex(letter.captured(2).toLatin1())))
            job.outlined[letter.captured(1)] = true;
    }
    return job;
}

/// Runs a program in the system's own window system, as the program runs: not in the tests' off-screen one,
/// where Qt draws every letter as a shape.
int runOnTheDesktop(const QString& program, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("QT_QPA_FONTDIR");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QCoreApplication::applicationDirPath() + '/' + program, arguments);
    process.waitForFinished(-1);
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

using UnderWine = StoreTest;

} // namespace

// Letters as Wine's driver embedded them: Inter's (a width and nothing more) and a TrueType face's.
TEST(WineLetters, DrawnAreToldFromEmpty)
{
    EXPECT_FALSE(drawsAnOutline(QByteArray::fromHex("f78cff000006fc0d0e")));
    EXPECT_TRUE(drawsAnOutline(QByteArray::fromHex(
        "aff8720df84ef81a15578b058aa4849f7e98087e987991728b085e8b6a7c746c08736c7f5f8b52088bfb8105f38b058b5705fba78b"
        "058bbf05dc8b058bf83405358b058bbe05f7448b058b2f059cafa2a6a79c08a69cad94b38b089a8b9a8a9b8908be8105090e")));
}

// Under Wine a label's letters and bars do not come out as they would on Windows. That this is Wine's doing,
// and not Tarvelo's, shows in a bare Qt program, which prints a line in the same face on the same printers
// with the same result. The day Wine or Tarvelo prints otherwise, this says which of them changed.
TEST_F(UnderWine, ALabelCarriesWhatABareQtProgramsPageCarries)
{
    if (!PrivateCups::reachable())
        GTEST_SKIP() << "Needs a CUPS server of its own, which scripts/windows-tests starts before Wine";
    PrivateCups cups;
    std::map<QString, std::array<PostScriptJob, 2>> jobs;
    for (const QString queue : {"ETIQUETAS", "LISTADOS"}) {
        ASSERT_EQ(runOnTheDesktop("report-print", {installation.layoutsFolder(), queue}), 0);
        ASSERT_EQ(runOnTheDesktop("bare-print", {queue, INTER_REGULAR}), 0);
        jobs[queue] = {readPostScript(cups.job(queue, 0)), readPostScript(cups.job(queue, 1))};
    }
    const auto& [label, bare] = jobs["ETIQUETAS"];
    const auto& [listedLabel, listedBare] = jobs["LISTADOS"];

    // Tarvelo's jobs against Qt's alone: where they differ, Tarvelo's printing is at fault. (At 20 dpi Qt
    // draws the label's small letters as shapes and embeds no font; at 600 dpi it embeds Inter.)
    EXPECT_EQ(label.dotsPerInch, bare.dotsPerInch) << "Tarvelo prints labels at another resolution than Qt";
    EXPECT_EQ(listedLabel.dotsPerInch, 600);
    ASSERT_TRUE(listedLabel.outlined.contains("Inter-Regular"));
    ASSERT_TRUE(listedBare.outlined.contains("Inter-Regular"));
    EXPECT_EQ(listedLabel.outlined.at("Inter-Regular"), listedBare.outlined.at("Inter-Regular"))
        << "Tarvelo embeds Inter otherwise than Qt";

    // Qt's jobs against what README.md says that Wine does: where they differ, Wine has changed, and what the
    // README says that Wine hides must be tried again.
    EXPECT_EQ(bare.dotsPerInch, 20) << "Wine no longer prints the 203 dpi queue at 20 dpi";
    EXPECT_THAT(listedBare.outlined, testing::ElementsAre(testing::Pair("Inter-Regular", false)))
        << "Wine no longer embeds Inter's letters with empty outlines";
}
#endif

} // namespace tarvelo
