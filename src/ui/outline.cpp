#include "ui/outline.h"

#include <QPainter>
#include <QPen>
#include <QXmlStreamReader>

#include <optional>

namespace tarvelo {

namespace {

// "none", or "rgb(9.019608%,28.627452%,30.19608%)" as cairo writes it.
std::optional<QColor> paint(QStringView value)
{
    if (!value.startsWith(u"rgb(") || !value.endsWith(u')'))
        return std::nullopt;
    const auto parts = value.mid(4, value.size() - 5).split(u',');
    if (parts.size() != 3)
        return std::nullopt;
    QColor colour;
    colour.setRgbF(parts[0].trimmed().chopped(1).toFloat() / 100,
                   parts[1].trimmed().chopped(1).toFloat() / 100,
                   parts[2].trimmed().chopped(1).toFloat() / 100);
    return QColor(colour.rgb()); // back to 8 bits a channel, as the source file had it
}

// Path data of absolute M, L, C and Z only, numbers and letters apart: "M 8 1 C 9.37 1 10.5 2.12 10.5 3.5 Z".
std::optional<QPainterPath> pathOf(QStringView data)
{
    QPainterPath path;
    const auto words = data.split(u' ', Qt::SkipEmptyParts);
    QChar command;
    double numbers[6];
    int wanted = 0;
    int count = 0;
    for (const QStringView word : words) {
        if (word.size() == 1 && word[0].isLetter()) {
            if (count != 0)
                return std::nullopt;
            command = word[0];
            wanted = command == u'C' ? 6 : command == u'Z' ? 0 : 2;
            if (wanted == 0)
                path.closeSubpath();
            continue;
        }
        bool ok = false;
        if (wanted != 0)
            numbers[count++] = word.toDouble(&ok);
        if (!ok)
            return std::nullopt;
        if (count < wanted)
            continue;
        count = 0;
        if (command == u'M')
            path.moveTo(numbers[0], numbers[1]);
        else if (command == u'L')
            path.lineTo(numbers[0], numbers[1]);
        else if (command == u'C')
            path.cubicTo(numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]);
        else
            return std::nullopt;
    }
    if (count != 0)
        return std::nullopt;
    return path;
}

} // namespace

Outline Outline::read(const QByteArray& svg)
{
    Outline outline;
    QXmlStreamReader reader(svg);
    while (reader.readNextStartElement()) {
        if (reader.name() == u"svg") {
            const auto box = reader.attributes().value("viewBox").split(u' ', Qt::SkipEmptyParts);
            if (box.size() == 4)
                outline.m_viewBox =
                    QRectF(box[0].toDouble(), box[1].toDouble(), box[2].toDouble(), box[3].toDouble());
            continue; // into its children
        }
        if (reader.name() == u"g")
            continue;
        if (reader.name() == u"path") {
            Shape shape;
            const auto path = pathOf(reader.attributes().value("d"));
            if (!path)
                return {};
            shape.path = *path;
            for (const QStringView declaration :
                 reader.attributes().value("style").split(u';', Qt::SkipEmptyParts)) {
                const auto colon = declaration.indexOf(u':');
                const QStringView property = declaration.left(colon).trimmed();
                const QStringView value = declaration.mid(colon + 1).trimmed();
                if (property == u"fill")
                    shape.fill = paint(value);
                else if (property == u"stroke")
                    shape.stroke = paint(value);
                else if (property == u"fill-rule")
                    shape.path.setFillRule(value == u"evenodd" ? Qt::OddEvenFill : Qt::WindingFill);
                else if (property == u"stroke-width")
                    shape.strokeWidth = value.toDouble();
                else if (property == u"stroke-linecap")
                    shape.cap = value == u"round"    ? Qt::RoundCap
                                : value == u"square" ? Qt::SquareCap
                                                     : Qt::FlatCap;
                else if (property == u"stroke-linejoin")
                    shape.join = value == u"round"   ? Qt::RoundJoin
                                 : value == u"bevel" ? Qt::BevelJoin
                                                     : Qt::MiterJoin;
                else if (property == u"stroke-miterlimit")
                    shape.miterLimit = value.toDouble();
            }
            outline.m_shapes.append(shape);
        }
        reader.skipCurrentElement();
    }
    if (reader.hasError() || outline.m_viewBox.isEmpty())
        return {};
    return outline;
}

void Outline::draw(QPainter& painter, const QRectF& area, const QColor& colour) const
{
    if (isEmpty())
        return;
    const auto tinted = [&](const QColor& own) { return own == Tint ? colour : own; };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(area.topLeft());
    painter.scale(area.width() / m_viewBox.width(), area.height() / m_viewBox.height());
    painter.translate(-m_viewBox.topLeft());
    for (const Shape& shape : m_shapes) {
        if (shape.fill)
            painter.fillPath(shape.path, tinted(*shape.fill));
        if (shape.stroke) {
            QPen pen(tinted(*shape.stroke), shape.strokeWidth, Qt::SolidLine, shape.cap, shape.join);
            pen.setMiterLimit(shape.miterLimit);
            painter.strokePath(shape.path, pen);
        }
    }
    painter.restore();
}

} // namespace tarvelo
