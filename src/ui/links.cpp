#include "ui/links.h"

#include "desktop/desktop.h"
#include "ui/application.h"
#include "ui/message_box.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tarvelo {
namespace {

QString whyNotOpened(const QUrl& link)
{
    if (link.isLocalFile()) {
        const QString file = QDir::toNativeSeparators(link.toLocalFile());
        if (!QFileInfo(link.toLocalFile()).isFile())
            return QString("No se encuentra el documento\n%1").arg(file);
        return QString("No se ha podido abrir el documento.\nPuede abrirlo desde su carpeta:\n%1").arg(file);
    }
    if (link.scheme() == "mailto")
        return QString("No se ha podido abrir el programa de correo.\nEscriba a la dirección:\n%1")
            .arg(link.path());
    return QString("No se ha podido abrir el navegador.\nLa dirección de la página es:\n%1")
        .arg(link.toString());
}

} // namespace

void openLink(Desktop& desktop, QWidget* parent, const QUrl& link)
{
    // The system may take a moment to answer. What is pressed meanwhile, which the desktop keeps back, is
    // dropped then, as in every wait.
    Application::holdPresses(true);
    const bool opened = desktop.open(link);
    QCoreApplication::processEvents();
    Application::holdPresses(false);
    if (!opened)
        MessageBox(parent, {.text = whyNotOpened(link), .icon = Icon::Exclamation, .copyable = true}).exec();
}

} // namespace tarvelo
