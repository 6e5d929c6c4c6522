#include "desktop/system_desktop.h"

#include "core/dates.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QImageReader>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeView>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <winspool.h>
#else
#include <cups/cups.h>
#endif

namespace tarvelo {
namespace {

using namespace std::chrono_literals;

/// Writes the sizes and dates of a chooser in the program's language, the years with four digits as
/// everywhere else in the program: Qt writes them in the system's, and Spanish short dates with two.
class ProgramFigures : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        if (index.column() == SizeColumn && !files->isDir(file))
            return QLocale().formattedDataSize(files->size(file));
        if (index.column() == DateColumn) {
            const QDateTime modified = files->lastModified(file);
            return formatDate(modified.date()) + u' ' + modified.time().toString("HH:mm");
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    static constexpr int SizeColumn = 1;
    static constexpr int DateColumn = 3;
};

/// Of a column of the chooser, beside its widest text.
constexpr int ColumnPadding = 24;

QString choose(QFileDialog& dialog)
{
    dialog.setProxyModel(new ProgramFigures(&dialog));
    // The figures get the room of their widest value or heading, and the names the rest.
    if (auto* details = dialog.findChild<QTreeView*>("treeView")) {
        QHeaderView* header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        const QFontMetrics metrics(details->font());
        const auto widthOf = [&](int column, const QString& widest) {
            const QString heading = details->model()->headerData(column, Qt::Horizontal).toString();
            return qMax(metrics.horizontalAdvance(widest), metrics.horizontalAdvance(heading))
                   + ColumnPadding;
        };
        header->resizeSection(1, widthOf(1, "1.023,9 KiB"));
        header->resizeSection(2, widthOf(2, "Carpeta de archivos"));
        header->resizeSection(3, widthOf(3, "00/00/0000 00:00"));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // A name typed with ".." in it comes back as typed.
    return QDir::toNativeSeparators(QDir::cleanPath(dialog.selectedFiles().first().trimmed()));
}

/// "Imágenes (*.bmp *.gif ...)", of the formats that Qt reads here.
QString pictureFilter()
{
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << "*." + QString::fromLatin1(format);
    return "Imágenes (" + patterns.join(u' ') + u')';
}

/// `start` when it is there, or else the user's folder of `kind`, or else the user's home.
QString openingFolder(const QString& start, QStandardPaths::StandardLocation kind)
{
    if (!start.trimmed().isEmpty() && QDir(start).exists())
        return start;
    if (const QString own = QStandardPaths::writableLocation(kind); QDir(own).exists())
        return own;
    return QDir::homePath();
}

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

#ifdef Q_OS_WIN
/// Restores the first window found of those titles, the system's language being either.
bool restoreWindowTitled(const QStringList& titles)
{
    for (const QString& title : titles) {
        if (const HWND window = FindWindowW(nullptr, reinterpret_cast<const wchar_t*>(title.utf16()))) {
            ShowWindow(window, SW_RESTORE);
            SetForegroundWindow(window);
            return true;
        }
    }
    return false;
}

/// Opens a document, a program or a link as Explorer would. False when the shell found nothing to open it
/// with, or could not start it.
bool shellOpen(const QUrl& url)
{
    const QString target =
        url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString(QUrl::FullyEncoded);
    const HINSTANCE answer = ShellExecuteW(nullptr, L"open", reinterpret_cast<const wchar_t*>(target.utf16()),
                                           nullptr, nullptr, SW_SHOWNORMAL);
    // Its answer is no handle but a number, of which 32 and below are errors.
    return reinterpret_cast<INT_PTR>(answer) > 32;
}

/// Hands the bytes to the spooler as they are, which is how Windows prints past a printer's driver.
void sendToSpooler(const QString& printer, const QString& jobName, const QByteArray& bytes)
{
    std::wstring name = knownPrinter(printer).printerName().toStdWString();
    HANDLE handle = nullptr;
    if (!OpenPrinterW(name.data(), &handle, nullptr))
        throw PrintError::failedJob(printer);
    const auto closing = qScopeGuard([handle] { ClosePrinter(handle); });
    std::wstring document = jobName.toStdWString();
    wchar_t raw[] = L"RAW";
    DOC_INFO_1W info{.pDocName = document.data(), .pOutputFile = nullptr, .pDatatype = raw};
    if (StartDocPrinterW(handle, 1, reinterpret_cast<BYTE*>(&info)) == 0)
        throw PrintError::failedJob(printer);
    DWORD written = 0;
    const bool sent =
        StartPagePrinter(handle)
        && WritePrinter(handle, const_cast<char*>(bytes.constData()), DWORD(bytes.size()), &written)
        && written == DWORD(bytes.size()) && EndPagePrinter(handle);
    // Ending the document sends it; one that was not whole is taken back.
    if (!sent) {
        AbortPrinter(handle);
        throw PrintError::failedJob(printer);
    }
    if (!EndDocPrinter(handle))
        throw PrintError::failedJob(printer);
}
#else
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

/// How long xdg-open has to say whether it found a program for a link.
constexpr auto OpenerAnswers = 2s;

/// Hands the link to xdg-open, which ends at once when it passes the link on to the desktop or finds nothing
/// to open it with, but runs a program of its own choosing in the foreground until that program ends. So it
/// counts as opened while it still runs after a moment, and is then left to end by itself. The window keeps
/// painting meanwhile, and what is pressed is kept back.
bool openThrough(const QString& opener, const QUrl& url)
{
    // One left running goes when it ends, or else with the program, which ends xdg-open but not what it
    // started.
    auto* process = new QProcess(QCoreApplication::instance());
    // A program that it leaves running must not write to pipes that end with this one.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QEventLoop waiting;
    QObject::connect(process, &QProcess::finished, &waiting, &QEventLoop::quit);
    QTimer::singleShot(OpenerAnswers, &waiting, &QEventLoop::quit);
    process->start(opener, {url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    QGuiApplication::restoreOverrideCursor();
    if (process->state() != QProcess::NotRunning) {
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return true;
    }
    const bool opened = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    delete process;
    return opened;
}
#endif

} // namespace

QDateTime SystemDesktop::now() const
{
    return QDateTime::currentDateTime();
}

QString SystemDesktop::workstation() const
{
#ifdef Q_OS_WIN
    // The names that Windows keeps for this machine and this login, which the environment cannot change.
    wchar_t machine[MAX_COMPUTERNAME_LENGTH + 1];
    DWORD machineLength = DWORD(std::size(machine));
    wchar_t user[257];
    DWORD userLength = DWORD(std::size(user));
    if (GetComputerNameW(machine, &machineLength) && GetUserNameW(user, &userLength))
        return QString::fromWCharArray(machine, machineLength) + " # " + QString::fromWCharArray(user);
#endif
    const QString login =
        qEnvironmentVariable("USERNAME", qEnvironmentVariable("USER", QDir::home().dirName()));
    return QSysInfo::machineHostName() + " # " + login;
}

bool SystemDesktop::takeFirstRun(const QString& shop, const QString& folder)
{
    // Each shop under its identity, with its folder beside it for whoever has to find it there.
    QSettings settings("Tarvelo", "Tarvelo");
    const QString key = shop.isEmpty() ? "started" : "tiendas/" + shop;
    const bool first = !settings.contains(key);
    if (first)
        settings.setValue(key, shop.isEmpty() ? QVariant(true) : QVariant(QDir::toNativeSeparators(folder)));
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

bool SystemDesktop::open(const QUrl& url)
{
#ifdef Q_OS_WIN
    return shellOpen(url);
#else
    // Qt starts xdg-open without waiting for its answer, so it knows only whether it found a program to
    // start.
    if (const QString opener = QStandardPaths::findExecutable("xdg-open"); !opener.isEmpty())
        return openThrough(opener, url);
    return QDesktopServices::openUrl(url);
#endif
}

bool SystemDesktop::startCalculator()
{
#ifdef Q_OS_WIN
    return restoreWindowTitled({"Calculadora", "Calculator"}) || startFirstInstalled({"calc"});
#else
    return startFirstInstalled(
        {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"});
#endif
}

void SystemDesktop::showKeyboard()
{
#ifdef Q_OS_WIN
    // The shell, not a plain start, because the keyboard asks for rights to type into other programs.
    const QString keyboard = QStandardPaths::findExecutable("osk");
    if (!restoreWindowTitled({"On-Screen Keyboard", "Teclado en pantalla"}) && !keyboard.isEmpty())
        shellOpen(QUrl::fromLocalFile(keyboard));
#else
    // Starting onboard again brings its window back; the others would open a second one.
    const QStringList others{"florence", "matchbox-keyboard", "xvkbd"};
    if (std::ranges::none_of(others, isRunning))
        startFirstInstalled(QStringList{"onboard"} + others);
#endif
}

/// Otherwise a chooser opens where the program runs, which is the shop's own folder.
QString SystemDesktop::choosePicture(QWidget* parent, const QString& start)
{
    QFileDialog dialog(parent, "Tarvelo", openingFolder(start, QStandardPaths::PicturesLocation));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(pictureFilter());
    return choose(dialog);
}

QString SystemDesktop::chooseFolder(QWidget* parent, const QString& start)
{
    QFileDialog dialog(parent, "Tarvelo", openingFolder(start, QStandardPaths::DocumentsLocation));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return choose(dialog);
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
#ifdef Q_OS_WIN
    sendToSpooler(printer, jobName, bytes);
    return true;
#else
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
#endif
}

} // namespace tarvelo
