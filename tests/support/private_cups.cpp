#include "support/private_cups.h"

#include "support/fake_desktop.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QThread>

namespace tarvelo {
namespace {

#ifdef Q_OS_WIN
/// The server's folder as Wine shows the Linux file system: on the drive Z:.
QString serverFolder()
{
    const QString folder = qEnvironmentVariable("TARVELO_TEST_CUPS");
    return folder.isEmpty() ? QString() : "Z:" + folder;
}
#endif

} // namespace

PrivateCups::PrivateCups()
{
#ifdef Q_OS_WIN
    m_root = serverFolder();
    if (m_root.isEmpty() || !QFileInfo::exists(m_root + "/spool"))
        throw Failure("No CUPS server of the tests' own: scripts/windows-tests starts one");
    m_inUse.emplace(m_root + "/in-use.lock");
    // A test may hold it for long; one that died leaves it to the next all the same.
    m_inUse->setStaleLockTime(0);
    if (!m_inUse->lock())
        throw Failure("The tests' CUPS server cannot be held: " + m_root);
    m_earlier = QDir(m_root + "/spool").entryList({"c?????"}, QDir::Files);
#else
    m_root = m_folder.path();
    qputenv("CUPS_SERVER", m_folder.filePath("socket").toUtf8());
    m_server.start(PRIVATE_CUPS_SCRIPT, {m_root});
    waitUntil("the print server", [] {
        return QProcess::execute("sh", {"-c", "lpstat -a LISTADOS >/dev/null 2>&1"}) == 0;
    });
#endif
}

PrivateCups::~PrivateCups()
{
#ifndef Q_OS_WIN
    m_server.kill();
    m_server.waitForFinished();
    qunsetenv("CUPS_SERVER");
#endif
}

bool PrivateCups::reachable()
{
#ifdef Q_OS_WIN
    return !serverFolder().isEmpty();
#else
    return true;
#endif
}

QStringList PrivateCups::jobs(const QString& queue) const
{
    QStringList files;
#ifdef Q_OS_WIN
    // Without CUPS's commands, the job's control file tells its queue: it keeps the queue's address as an
    // IPP value, whose two bytes of length come before it.
    const QDir spool(m_root + "/spool");
    const QByteArray address = "/printers/" + queue.toUtf8();
    for (const QString& control : spool.entryList({"c?????"}, QDir::Files, QDir::Name)) {
        if (m_earlier.contains(control))
            continue;
        QFile file(spool.filePath(control));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray attributes = file.readAll();
        const qsizetype at = attributes.indexOf(address);
        const qsizetype start = at < 0 ? -1 : attributes.lastIndexOf("ipp://", at);
        if (start < 2)
            continue;
        const int length = uchar(attributes[start - 2]) << 8 | uchar(attributes[start - 1]);
        if (start + length == at + address.size())
            files << spool.filePath("d" + control.mid(1) + "-001");
    }
#else
    for (const QString& line : QString(outputOf("lpstat", {"-o", queue})).split(u'\n', Qt::SkipEmptyParts)) {
        const int id = line.section(u' ', 0, 0).section(u'-', -1).toInt();
        files << m_root + QString::asprintf("/spool/d%05d-001", id);
    }
#endif
    files.sort();
    return files;
}

QString PrivateCups::job(const QString& queue, qsizetype index) const
{
    QStringList files;
    waitUntil(QString("job %1 of %2").arg(index).arg(queue), [&] {
        files = jobs(queue);
        return files.size() > index;
    });
    return files[index];
}

void PrivateCups::reject(const QString& queue)
{
    outputOf("/usr/sbin/cupsreject", {queue});
}

QSize pageSizeOf(const QString& printedFile)
{
    QFile file(printedFile);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure("Cannot read " + printedFile);
    QSizeF points;
    if (file.peek(4) == "%!PS") {
        // The paper that the document asks the printer for.
        const QString document = QString::fromLatin1(file.readAll());
        const auto match = QRegularExpression(R"(/PageSize *\[ *([0-9.]+) +([0-9.]+) *\])").match(document);
        if (!match.hasMatch())
            throw Failure("No page size in " + printedFile);
        points = {match.captured(1).toDouble(), match.captured(2).toDouble()};
        // Turned pages are drawn turned on the paper as it stands.
        if (document.contains(
                QRegularExpression("^%%Orientation: *Landscape", QRegularExpression::MultilineOption)))
            points.transpose();
    } else {
        const auto match =
            QRegularExpression("Page size: +([0-9.]+) x ([0-9.]+)").match(outputOf("pdfinfo", {printedFile}));
        points = {match.captured(1).toDouble(), match.captured(2).toDouble()};
    }
    return (points * 25.4 / 72).toSize();
}

void waitUntil(const QString& what, const std::function<bool()>& condition)
{
    for (const QDeadlineTimer deadline(30'000); !condition(); QThread::msleep(20)) {
        if (deadline.hasExpired())
            throw Failure("Gave up waiting for " + what);
    }
}

} // namespace tarvelo
