#include "support/fake_desktop.h"

#include <QProcess>
#include <QRegularExpression>
#include <QUuid>

namespace tarvelo {

QString Printed::text() const
{
    static const QRegularExpression blanks(" +");
    return QString::fromUtf8(outputOf("pdftotext", {"-layout", "-enc", "UTF-8", pdfFile, "-"}))
        .replace(u'\t', u' ')
        .replace(blanks, " ");
}

std::pair<double, double> Printed::lengthAndTextBottom() const
{
    const QString boxes = outputOf("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdfFile, "-"});
    constexpr double MillimetresPerPoint = 25.4 / 72;
    static const QRegularExpression page(R"re(<page width="[0-9.]+" height="([0-9.]+)")re");
    static const QRegularExpression word(R"re(<word [^>]*yMax="([0-9.]+)")re");
    double bottom = 0;
    for (const QRegularExpressionMatch& match : word.globalMatch(boxes))
        bottom = qMax(bottom, match.captured(1).toDouble());
    return {page.match(boxes).captured(1).toDouble() * MillimetresPerPoint, bottom * MillimetresPerPoint};
}

QStringList FakeDesktop::printedNames() const
{
    QStringList names;
    for (const Printed& job : printed)
        names << job.name;
    return names;
}

const Printed& FakeDesktop::lastPrint() const
{
    if (printed.empty())
        throw Failure("Nothing was printed");
    return printed.back();
}

bool FakeDesktop::print(QWidget*, const PrintJob& job, const QString& printer, PrintVia via)
{
    if (via == PrintVia::Dialog && cancelsPrintDialog)
        return false;
    check(printer, via);
    const QString file = m_folder.filePath(QUuid::createUuid().toString(QUuid::Id128) + ".pdf");
    if (!job.writePdf(file, dotsPerInch))
        throw PrintError::failedJob(printer);
    printed.push_back({printer, job.name, via, job.pageSize, job.pageCount, file});
    return !alsoPrintsOn || alsoPrintsOn->print(nullptr, job, printer, via);
}

bool FakeDesktop::sendRaw(const QString& printer, const QString& jobName, const QByteArray& bytes)
{
    if (canSendRaw) {
        check(printer, PrintVia::Printer);
        printed.push_back({.printer = printer, .name = jobName, .raw = bytes});
    }
    return canSendRaw && (!alsoPrintsOn || alsoPrintsOn->sendRaw(printer, jobName, bytes));
}

void FakeDesktop::check(const QString& printer, PrintVia via) const
{
    if (via == PrintVia::Printer && !printers.contains(printer))
        throw PrintError::unknownPrinter(printer);
    if (printersFail)
        throw PrintError::failedJob(printer);
}

QByteArray outputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        throw Failure(QString("%1 failed: %2").arg(program, process.readAllStandardError()));
    return process.readAllStandardOutput();
}

} // namespace tarvelo
