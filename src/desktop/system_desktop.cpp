#include "desktop/system_desktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <cups/cups.h>
#endif

namespace tarvelo {
namespace {

/// False when none of them could be started.
bool startFirstInstalled(const QStringList& programs)
{
    return std::ranges::any_of(programs, [](const QString& program) {
        const QString path = QStandardPaths::findExecutable(program);
        return !path.isEmpty() && QProcess::startDetached(path, {});
    });
}

QPrinterInfo knownPrinter(const QString& name)
{
    // Given an unknown name, QPrinter would quietly write a PDF instead.
    QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull())
        throw PrintError::unknownPrinter(name);
    return info;
}

/// Painting in the printer's own dots keeps the bars of a barcode even. On Windows Qt does so by itself.
void useOwnResolution([[maybe_unused]] QPrinter& printer)
{
#ifndef Q_OS_WIN
    const QByteArray uri = "ipp://localhost/printers/" + QUrl::toPercentEncoding(printer.printerName());
    const char* const wanted = "printer-resolution-default";
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, wanted);
    ipp_t* answer = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    int down = 0;
    ipp_res_t unit{};
    const int across =
        ippGetResolution(ippFindAttribute(answer, wanted, IPP_TAG_RESOLUTION), 0, &down, &unit);
    ippDelete(answer);
    // A queue without a driver names a screen's resolution, or none.
    if (unit == IPP_RES_PER_INCH && across >= 150)
        printer.setResolution(across);
#endif
}

bool wasRefused(const QPrinter& printer)
{
#ifndef Q_OS_WIN
    // Qt hands the job to CUPS and does not look at the answer.
    if (printer.outputFormat() == QPrinter::NativeFormat && cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
        return true;
#endif
    return printer.printerState() == QPrinter::Error;
}

#ifndef Q_OS_WIN
bool isRunning(const QString& program)
{
    const QDir processes("/proc");
    for (const QString& id : processes.entryList({"[0-9]*"}, QDir::Dirs)) {
        // The kernel keeps fifteen characters of a name.
        QFile name(processes.filePath(id + "/comm"));
        if (name.open(QIODevice::ReadOnly) && name.readLine().trimmed() == program.left(15).toUtf8())
            return true;
    }
    return false;
}
#endif

} // namespace

QDateTime SystemDesktop::now() const
{
    return QDateTime::currentDateTime();
}

QString SystemDesktop::workstation() const
{
    const QString user =
        qEnvironmentVariable("USERNAME", qEnvironmentVariable("USER", QDir::home().dirName()));
    return QSysInfo::machineHostName() + " # " + user;
}

bool SystemDesktop::takeFirstRun()
{
    QSettings settings("Tarvelo", "Tarvelo");
    const bool first = !settings.contains("started");
    if (first)
        settings.setValue("started", true);
    return first;
}

QString SystemDesktop::defaultBackupFolder() const
{
#ifdef Q_OS_WIN
    if (QDir("C:/").exists())
        return "C:\\";
#endif
    return QDir::homePath();
}

void SystemDesktop::open(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

bool SystemDesktop::startCalculator()
{
#ifdef Q_OS_WIN
    return startFirstInstalled({"calc"});
#else
    return startFirstInstalled(
        {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"});
#endif
}

void SystemDesktop::showKeyboard()
{
#ifdef Q_OS_WIN
    if (const HWND window = FindWindowW(nullptr, L"On-Screen Keyboard"))
        ShowWindow(window, SW_RESTORE);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(QStandardPaths::findExecutable("osk")));
#else
    // Starting onboard again brings its window back; the others would open a second one.
    const QStringList others{"florence", "matchbox-keyboard", "xvkbd"};
    if (std::ranges::none_of(others, isRunning))
        startFirstInstalled(QStringList{"onboard"} + others);
#endif
}

QString SystemDesktop::chooseFile(QWidget* parent)
{
    return QDir::toNativeSeparators(QFileDialog::getOpenFileName(parent, "Tarvelo").trimmed());
}

QString SystemDesktop::chooseFolder(QWidget* parent, const QString& start)
{
    return QDir::toNativeSeparators(QFileDialog::getExistingDirectory(parent, "Tarvelo", start).trimmed());
}

QStringList SystemDesktop::printerNames() const
{
    return QPrinterInfo::availablePrinterNames();
}

bool SystemDesktop::print(QWidget* parent, const PrintJob& job, const QString& printer, PrintVia via)
{
    const QPrinterInfo info =
        via == PrintVia::Dialog ? QPrinterInfo::printerInfo(printer) : knownPrinter(printer);
    QPrinter device(info.isNull() ? QPrinterInfo::defaultPrinter() : info, QPrinter::HighResolution);
    device.setDocName(job.name);
    device.setFullPage(true);
    job.setUp(device);
    if (via == PrintVia::Dialog) {
        QPrintDialog dialog(&device, parent);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // The dialog resets the page to the chosen printer's paper.
        job.setUp(device);
    }
    useOwnResolution(device);
    if (!job.paintOn(device) || wasRefused(device))
        throw PrintError::failedJob(device.printerName());
    return true;
}

bool SystemDesktop::sendRaw(const QString& printer, const QString& jobName, const QByteArray& bytes)
{
    const QString lp = QStandardPaths::findExecutable("lp");
    if (lp.isEmpty())
        return false;
    QProcess process;
    process.start(lp, {"-d", knownPrinter(printer).printerName(), "-t", jobName, "-o", "raw"});
    process.write(bytes);
    process.closeWriteChannel();
    if (!process.waitForFinished(5000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        throw PrintError::failedJob(printer);
    return true;
}

} // namespace tarvelo
