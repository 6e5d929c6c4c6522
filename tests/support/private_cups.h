#pragma once

#include <QLockFile>
#include <QProcess>
#include <QSizeF>
#include <QTemporaryDir>

#include <functional>
#include <optional>

namespace tarvelo {

/// A real CUPS server on a socket of its own, with the queues TICKETS, ETIQUETAS and LISTADOS, made by
/// tests/support/private-cups. The queues are stopped, so the jobs stay to be read.
///
/// On Linux each one starts its own server, and while it lives this process and its children print to
/// it. Under Wine the Windows printers are CUPS queues too, but Wine lists them only once, as its prefix
/// starts, and its CUPS library reads CUPS_SERVER from the Linux side: so scripts/windows-tests starts the
/// server before the prefix, and names its folder in TARVELO_TEST_CUPS. The tests that run at once then
/// share that server: each holds it alone while it lives, and sees only the jobs sent since.
class PrivateCups {
public:
    /// Throws when there is none to reach.
    PrivateCups();
    ~PrivateCups();

    /// Whether a server can be had: always on Linux, under Wine when scripts/windows-tests started one.
    static bool reachable();

    /// The spooled files of a queue, oldest first.
    QStringList jobs(const QString& queue) const;
    /// The spooled file of the queue's job of that index, once it is there: CUPS may list a job a moment
    /// after taking it.
    QString job(const QString& queue, qsizetype index) const;
    /// Makes a queue refuse jobs. Linux only: it takes a CUPS command.
    void reject(const QString& queue);

private:
    QString m_root;
#ifdef Q_OS_WIN
    std::optional<QLockFile> m_inUse;
    /// The jobs of the tests before.
    QStringList m_earlier;
#else
    QTemporaryDir m_folder{"/tmp/tarvelo-cups-XXXXXX"};
    QProcess m_server;
#endif
};

/// The size of the first page of a PDF (as Qt prints on Linux) or of PostScript (as Wine prints), to the
/// nearest millimetre.
QSize pageSizeOf(const QString& printedFile);

/// Polls until another process has made `condition` true. Throws `what` when it never does.
void waitUntil(const QString& what, const std::function<bool()>& condition);

} // namespace tarvelo
