#include "gallery/gallery.h"

#include "data/accounts.h"
#include "programas/wiring.h"
#include "sample/sample.h"

#include <QPainter>

namespace tarvelo {
namespace {

constexpr QSize Display(1024, 768);

Installation sampleIn(const QTemporaryDir& folder, QDate today)
{
    Installation installation(folder.filePath("tienda"));
    makeSampleShop(installation, "ADMIN", today);
    return installation;
}

void paintWithOpeners(QPainter& painter, QWidget* window)
{
    if (window->parentWidget())
        paintWithOpeners(painter, window->parentWidget()->window());
    if (window->isVisible())
        painter.drawPixmap(window->geometry().topLeft(), window->grab());
}

} // namespace

Gallery::Gallery(const QString& outputFolder)
    : m_output(QDir(outputFolder).absolutePath()), store(sampleIn(m_folder, desktop.today()))
{
    store.update("CONTENEDOR", {{"TICKETS", "TICKETS"},
                                {"ETIQUETAS", "ETIQUETAS"},
                                {"LISTADOS", "LISTADOS"},
                                {"IMPRESORAS", false}});
    context.login = logIn(store, "ADMIN", "ADMIN").value();
    m_stage = std::make_unique<FrmPrincipal>(context, wireScreens(context), SetupMode::Normal);
}

void Gallery::go(Destination destination, SetupMode mode)
{
    open([=, this](QWidget* parent) { m_stage->navigator().open(destination, parent, mode); });
}

void Gallery::open(const Destinations::Opener& opener)
{
    if (!m_stage->isVisible())
        user.open([this] { m_stage->show(); });
    user.open([this, opener] { opener(m_stage.get()); });
}

QString Gallery::photoOf(const QString& icon) const
{
    const QString file = m_folder.filePath(icon + ".png");
    if (!theme::glyph(icon, 400, theme::Teal, 1).save(file))
        throw Failure("Cannot write " + file);
    return file;
}

void Gallery::shoot(const QString& variant)
{
    QImage picture(Display, QImage::Format_RGB32);
    picture.fill(theme::Teal);
    QPainter painter(&picture);
    if (user.window())
        paintWithOpeners(painter, user.window());
    const QString file = fileFor(user.screen(), variant, ".png");
    if (!user.window() || !picture.save(file))
        throw Failure("Cannot write " + file);
}

void Gallery::keepPrints(const QString& variant)
{
    if (user.screen() == "preview") {
        user.press("IMPRIMIR");
        user.press("VOLVER");
    }
    if (desktop.printed.empty())
        throw Failure("Nothing was printed on " + user.screen());
    for (const Printed& job : std::exchange(desktop.printed, {})) {
        const QString file = fileFor(job.name, variant, ".pdf");
        if (job.pdfFile.isEmpty())
            continue;
        QFile::remove(file);
        if (!QFile::copy(job.pdfFile, file))
            throw Failure("Cannot write " + file);
    }
}

QString Gallery::fileFor(const QString& name, const QString& variant, const QString& suffix) const
{
    m_output.mkpath(".");
    return m_output.filePath(name + (variant.isEmpty() ? "" : "-" + variant) + suffix);
}

} // namespace tarvelo
