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
#endif

namespace tarvelo {
namespace {

void startFirstInstalled(const QStringList& programs)
{
    for (const QString& program : programs) {
        const QString path = QStandardPaths::findExecutable(program);
        if (!path.isEmpty() && QProcess::startDetached(path, {}))
            return;
    }
}

QPrinterInfo knownPrinter(const QString& name)
{
    // Given an unknown name, QPrinter would quietly write a PDF instead.
    QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull())
        throw PrintError::unknownPrinter(name);
    return info;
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

void SystemDesktop::startCalculator()
{
#ifdef Q_OS_WIN
    startFirstInstalled({"calc"});
#else
    startFirstInstalled({"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"});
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
    // Painting in the printer's own dots keeps the bars of a barcode even.
    if (const QList<int> resolutions = device.supportedResolutions();
        !resolutions.isEmpty() && resolutions.first() >= 200)
        device.setResolution(resolutions.first());
    if (!job.paintOn(device) || device.printerState() == QPrinter::Error)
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
