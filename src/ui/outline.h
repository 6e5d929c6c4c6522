#pragma once

#include <QByteArray>
#include <QColor>
#include <QPainterPath>
#include <QRectF>

#include <optional>

class QPainter;

namespace tarvelo {

/// Draws a line icon from its outlines. The build turns each SVG icon into plain outlines (rsvg-convert
/// writes paths of straight lines and cubic curves only, with every shape, arc and transform resolved),
/// so the program needs no SVG renderer. Paint in Outline::Tint becomes the colour the icon is drawn in;
/// any other paint is the icon's own.
class Outline {
public:
    /// What the build paints "currentColor" with (see src/ui/CMakeLists.txt).
    static constexpr QColor Tint{0xFF, 0x00, 0xFF};

    /// Reads the outlines that the build wrote; an unreadable file gives an empty outline.
    static Outline read(const QByteArray& svg);

    bool isEmpty() const { return m_shapes.isEmpty(); }
    /// Fills the area with the icon's view box, tint in colour, antialiased.
    void draw(QPainter& painter, const QRectF& area, const QColor& colour) const;

private:
    struct Shape {
        QPainterPath path;
        std::optional<QColor> fill;
        std::optional<QColor> stroke;
        double strokeWidth = 1;
        Qt::PenCapStyle cap = Qt::FlatCap;
        Qt::PenJoinStyle join = Qt::MiterJoin;
        double miterLimit = 4;
    };
    QRectF m_viewBox;
    QList<Shape> m_shapes;
};

} // namespace tarvelo
