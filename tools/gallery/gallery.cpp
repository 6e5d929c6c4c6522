#include "gallery/gallery.h"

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
    : Stage([this](QDate today) { return sampleIn(folder, today); }, "ADMIN"),
      m_output(QDir(outputFolder).absolutePath())
{}

QString Gallery::photoOf(const QString& icon) const
{
    const QString file = folder.filePath(icon + ".png");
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
