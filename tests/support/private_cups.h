#pragma once

#include <QProcess>
#include <QSizeF>
#include <QTemporaryDir>

#include <functional>

namespace tarvelo {

/// A real CUPS server on a socket of its own, with the queues TICKETS, ETIQUETAS and LISTADOS. While it
/// lives, this process and its children print to it. The queues are paused, so the jobs stay to be read.
class PrivateCups {
public:
    PrivateCups();
    ~PrivateCups();

    /// The spooled files of a queue, oldest first.
    QStringList jobs(const QString& queue) const;
    /// Makes a queue refuse jobs.
    void reject(const QString& queue);

private:
    QTemporaryDir m_folder{"/tmp/tarvelo-cups-XXXXXX"};
    QProcess m_server;
};

/// The size of a PDF's first page, to the nearest millimetre.
QSize pageSizeOf(const QString& pdfFile);

/// Polls until another process has made `condition` true. Throws `what` when it never does.
void waitUntil(const QString& what, const std::function<bool()>& condition);

} // namespace tarvelo
