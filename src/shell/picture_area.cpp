#include "shell/picture_area.h"

#include "ui/layout.h"

#include <QPainter>
#include <QPainterPath>

namespace tarvelo {

PictureArea::PictureArea(const Art& art) : m_art(art)
{
    setToolTip(art.title);
    setAccessibleName(art.title);
    setAccessibleDescription(art.legend);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PictureArea::paintEvent(QPaintEvent*)
{
    constexpr int LegendHeight = 68;
    const QRectF whole = QRectF(rect()).adjusted(1, 1, -1, -1);
    const QRectF picture = whole.adjusted(0, 0, 0, -LegendHeight);
    QPainterPath outline;
    outline.addRoundedRect(whole, theme::Radius, theme::Radius);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto fillInside = [&](const QPainterPath& shape, const QBrush& brush) {
        painter.fillPath(outline & shape, brush);
    };
    painter.fillPath(outline, isEnabled() ? theme::Card : theme::DeepGround);

    const QColor colour = !isEnabled()   ? theme::Line
                          : isDown()     ? m_art.colour.darker(120)
                          : underMouse() ? m_art.colour.lighter(112)
                                         : m_art.colour;
    QLinearGradient ground(picture.topLeft(), picture.bottomRight());
    ground.setColorAt(0, colour.lighter(isEnabled() ? 122 : 100));
    ground.setColorAt(1, colour);
    QPainterPath area;
    area.addRect(picture);
    fillInside(area, ground);

    QColor glow = theme::Card;
    glow.setAlphaF(0.07F);
    const qreal unit = qMin(picture.height(), picture.width() * 0.7);
    for (const qreal radius : {0.4, 0.62, 0.86}) {
        QPainterPath ring;
        ring.addEllipse(picture.center(), unit * radius, unit * radius);
        fillInside(area & ring, glow);
    }
    const int side = int(unit * 0.44);
    painter.drawPixmap(picture.center().toPoint() - QPoint(side, side) / 2,
                       theme::glyph(m_art.icon, side, theme::Card, devicePixelRatio()));

    const QRectF legend(whole.left() + theme::Margin, picture.bottom(), whole.width() - 2 * theme::Margin,
                        LegendHeight);
    painter.setPen(isEnabled() ? theme::Ink : theme::Faint);
    painter.setFont(theme::font(17, QFont::Bold));
    painter.drawText(legend.adjusted(0, 13, 0, 0), Qt::AlignTop, m_art.title);
    painter.setPen(isEnabled() ? theme::Muted : theme::Faint);
    painter.setFont(theme::fitted(theme::font(13), m_art.legend, int(legend.width())));
    painter.drawText(legend.adjusted(0, 0, 0, -14), Qt::AlignBottom, m_art.legend);
    painter.strokePath(outline, hasFocus() ? QPen(theme::Teal, 2) : QPen(theme::Line, 1));
}

QWidget* wordmark(int height)
{
    auto* mark = new QLabel;
    mark->setPixmap(theme::productMark(height, mark->devicePixelRatio()));
    return group(hbox({mark, label("Tarvelo", Look::Heading)}, 12));
}

} // namespace tarvelo
