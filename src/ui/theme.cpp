#include "ui/theme.h"

#include "ui/outline.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QTranslator>

namespace tarvelo::theme {
namespace {

QByteArray embedded(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qWarning("No such resource: %s", qPrintable(path));
    return file.readAll();
}

QString styleSheet()
{
    const std::pair<const char*, QColor> colours[] = {
        {"@ink", Ink},         {"@muted", Muted},         {"@faint", Faint},   {"@teal", Teal},
        {"@orange", Orange},   {"@card", Card},           {"@line", Line},     {"@edge", Edge},
        {"@resting", Resting}, {"@selection", Selection}, {"@danger", Danger},
    };
    QString sheet = embedded(":/ui/theme.qss");
    for (const auto& [name, colour] : colours)
        sheet.replace(name, colour.name());
    return sheet;
}

QPalette palette()
{
    QPalette palette(Card, Ground);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, Ink);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, Faint);
    palette.setColor(QPalette::Disabled, QPalette::Text, Faint);
    palette.setColor(QPalette::Base, Card);
    palette.setColor(QPalette::AlternateBase, Resting);
    palette.setColor(QPalette::PlaceholderText, Faint);
    palette.setColor(QPalette::Highlight, Teal);
    palette.setColor(QPalette::HighlightedText, Card);
    return palette;
}

QPixmap blank(int size, qreal pixelRatio)
{
    QPixmap pixmap(QSize(size, size) * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void render(QPainter& painter, const QString& name, const QRectF& area, const QColor& colour)
{
    static QHash<QString, Outline> outlines;
    auto found = outlines.find(name);
    if (found == outlines.end())
        found = outlines.insert(name, Outline::read(embedded(":/icons/" + name + ".svg")));
    found->draw(painter, area, colour);
}

} // namespace

void apply()
{
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    auto* translator = new QTranslator(qApp);
    if (translator->load(":/ui/qtbase_es.qm"))
        QApplication::installTranslator(translator);

    for (const QString weight : {"Regular", "SemiBold", "Bold"})
        QFontDatabase::addApplicationFont(":/ui/Inter-" + weight + ".otf");
    QApplication::setStyle("Fusion");
    QApplication::setPalette(palette());
    QApplication::setWindowIcon(productMark(64));
    qApp->setStyleSheet(styleSheet());
    // After the style sheet: setting a style gives the menus, message boxes and tool tips the system's
    // fonts of their own (on Windows, not Inter), and setting the font without a class drops those.
    QApplication::setFont(font(14));
}

QFont font(int pixelSize, QFont::Weight weight)
{
    QFont font("Inter");
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

QFont fitted(QFont font, const QString& text, int width)
{
    constexpr int SmallestLegible = 8;
    while (font.pixelSize() > SmallestLegible && QFontMetrics(font).size(0, text).width() > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

QPixmap glyph(const QString& name, int size, const QColor& colour, qreal pixelRatio)
{
    const QString key = QString("%1 %2 %3 %4").arg(name, colour.name()).arg(size).arg(pixelRatio);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = blank(size, pixelRatio);
        QPainter painter(&pixmap);
        render(painter, name, QRectF(0, 0, size, size), colour);
        painter.end();
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

QIcon icon(const QString& name)
{
    return glyph(name, 20, Teal, qApp->devicePixelRatio());
}

QPixmap productMark(int size, qreal pixelRatio)
{
    QPixmap pixmap = blank(size, pixelRatio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size, size);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Orange);
    painter.drawRoundedRect(QRectF(0, 0, 1, 1), 0.24, 0.24);
    render(painter, "shoe", QRectF(0.16, 0.16, 0.68, 0.68), Card);
    return pixmap;
}

} // namespace tarvelo::theme
