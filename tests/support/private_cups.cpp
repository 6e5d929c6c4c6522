#include "support/private_cups.h"

#include "support/fake_desktop.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QThread>

namespace tarvelo {
namespace {

constexpr auto ServerSettings = R"(Listen %1/socket
Browsing No
WebInterface No
PreserveJobFiles Yes
<Policy default>
<Limit All>
Order deny,allow
</Limit>
</Policy>
)";

constexpr auto FileSettings = R"(ServerRoot %1
RequestRoot %1/spool
StateDir %1/state
CacheDir %1/cache
TempDir %1/temp
ErrorLog %1/errors
AccessLog %1/access
PageLog %1/pages
Printcap %1/printcap
)";

/// A printer of the given resolution that takes A4 and, like roll and label printers, any other size.
constexpr auto PrinterDescription = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "PRUEBA.PPD"
*Manufacturer: "Prueba"
*Product: "(Prueba)"
*ModelName: "Prueba"
*ShortNickName: "Prueba"
*NickName: "Prueba"
*PSVersion: "(3010.000) 0"
*cupsFilter2: "application/pdf application/pdf 0 -"
*DefaultResolution: %1dpi
*OpenUI *PageSize: PickOne
*DefaultPageSize: A4
*PageSize A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*DefaultPageRegion: A4
*PageRegion A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4: "12 12 583 830"
*DefaultPaperDimension: A4
*PaperDimension A4: "595 842"
*HWMargins: 0 0 0 0
*MaxMediaWidth: "842"
*MaxMediaHeight: "9000"
*CustomPageSize True: "pop pop pop <</PageSize[5 -2 roll]>>setpagedevice"
*ParamCustomPageSize Width: 1 points 18 842
*ParamCustomPageSize Height: 2 points 18 9000
*ParamCustomPageSize WidthOffset: 3 points 0 0
*ParamCustomPageSize HeightOffset: 4 points 0 0
*ParamCustomPageSize Orientation: 5 int 0 0
)ppd";

void writeFile(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        throw Failure("Cannot write " + path);
}

} // namespace

PrivateCups::PrivateCups()
{
    const QString root = m_folder.path();
    for (const QString folder : {"spool", "state", "cache", "temp", "ppd"})
        QDir(root).mkdir(folder);
    writeFile(root + "/cupsd.conf", QString(ServerSettings).arg(root));
    writeFile(root + "/cups-files.conf", QString(FileSettings).arg(root));
    QString queues;
    for (const auto& [name, dotsPerInch] :
         {std::pair{"TICKETS", 203}, {"ETIQUETAS", 203}, {"LISTADOS", 600}}) {
        writeFile(QString("%1/ppd/%2.ppd").arg(root, name), QString(PrinterDescription).arg(dotsPerInch));
        queues +=
            QString("<Printer %1>\nDeviceURI file:///dev/null\nState Stopped\nAccepting Yes\n</Printer>\n")
                .arg(name);
    }
    writeFile(root + "/printers.conf", queues);

    qputenv("CUPS_SERVER", m_folder.filePath("socket").toUtf8());
    m_server.start("/usr/sbin/cupsd", {"-f", "-c", root + "/cupsd.conf", "-s", root + "/cups-files.conf"});
    waitUntil("the print server", [] {
        return QProcess::execute("sh", {"-c", "lpstat -a LISTADOS >/dev/null 2>&1"}) == 0;
    });
}

PrivateCups::~PrivateCups()
{
    m_server.kill();
    m_server.waitForFinished();
    qunsetenv("CUPS_SERVER");
}

QStringList PrivateCups::jobs(const QString& queue) const
{
    QStringList files;
    for (const QString& line : QString(outputOf("lpstat", {"-o", queue})).split(u'\n', Qt::SkipEmptyParts)) {
        const int id = line.section(u' ', 0, 0).section(u'-', -1).toInt();
        files << m_folder.filePath(QString::asprintf("spool/d%05d-001", id));
    }
    files.sort();
    return files;
}

void PrivateCups::reject(const QString& queue)
{
    outputOf("/usr/sbin/cupsreject", {queue});
}

QSize pageSizeOf(const QString& pdfFile)
{
    const auto match =
        QRegularExpression("Page size: +([0-9.]+) x ([0-9.]+)").match(outputOf("pdfinfo", {pdfFile}));
    return (QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) * 25.4 / 72).toSize();
}

void waitUntil(const QString& what, const std::function<bool()>& condition)
{
    for (const QDeadlineTimer deadline(30'000); !condition(); QThread::msleep(20)) {
        if (deadline.hasExpired())
            throw Failure("Gave up waiting for " + what);
    }
}

} // namespace tarvelo
