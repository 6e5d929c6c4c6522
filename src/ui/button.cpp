#include "ui/button.h"

#include "ui/theme.h"

#include <QKeyEvent>
#include <QPainter>

namespace tarvelo {
namespace {

struct Metrics {
    int height;
    int minimumWidth;
    int picture;
    int type;
};

Metrics metricsOf(Button::Shape shape)
{
    switch (shape) {
    case Button::Tile: return {64, 72, 26, 12};
    case Button::Large: return {104, 128, 40, 13};
    case Button::Wide: return {theme::TouchSize, theme::TouchSize, 20, 12};
    case Button::Key: return {56, 56, 24, 22};
    }
    Q_UNREACHABLE();
}

constexpr int Padding = 6;

} // namespace

Button::Button(const Face& face, Shape shape)
    : m_shape(face.caption.isEmpty() && shape == Tile ? Wide : shape)
{
    const bool square = m_shape == Wide && face.caption.isEmpty();
    setSizePolicy(square ? QSizePolicy::Fixed : QSizePolicy::Preferred,
                  m_shape == Key ? QSizePolicy::Preferred : QSizePolicy::Fixed);
    setFont(theme::font(metricsOf(m_shape).type, QFont::DemiBold));
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    setFace(face);
}

void Button::setFace(const Face& face)
{
    m_icon = face.icon;
    setText(face.caption);
    setShortcut({});
    setToolTip(face.tooltip.isEmpty() ? caption() : face.tooltip);
    setAccessibleName(face.caption.isEmpty() ? face.tooltip : caption());
    update();
}

Button* Button::setMain(bool main)
{
    m_main = main;
    update();
    return this;
}

void Button::setChosen(bool chosen)
{
    setCheckable(true);
    setChecked(chosen);
    setEnabled(!chosen);
}

QString Button::caption() const
{
    return text().split("&&").replaceInStrings("&", "").join(u'&');
}

QChar Button::hotKey() const
{
    const QString marked = text().remove("&&");
    const qsizetype mark = marked.indexOf(u'&');
    return mark >= 0 && mark + 1 < marked.size() ? marked[mark + 1].toUpper() : QChar();
}

QSize Button::sizeHint() const
{
    const Metrics metrics = metricsOf(m_shape);
    if (text().isEmpty())
        return minimumSizeHint();
    const int beside = m_shape == Wide && !m_icon.isEmpty() ? metrics.picture + theme::Gap : 0;
    const int width = fontMetrics().size(Qt::TextShowMnemonic, text()).width() + beside + 2 * theme::Margin;
    return {qMax(width, m_shape == Tile ? 112 : metrics.minimumWidth), metrics.height};
}

QSize Button::minimumSizeHint() const
{
    const Metrics metrics = metricsOf(m_shape);
    return {metrics.minimumWidth, m_shape == Key ? theme::TouchSize : metrics.height};
}

void Button::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        QAbstractButton::keyPressEvent(event);
    else if (!event->isAutoRepeat())
        click();
}

void Button::paintEvent(QPaintEvent*)
{
    const bool filled = isChecked() || (m_main && isEnabled());
    QColor ground = isChecked()   ? theme::Teal
                    : filled      ? theme::Orange
                    : isEnabled() ? theme::Card
                                  : theme::DeepGround;
    if (isEnabled() && isDown())
        ground = filled ? ground.darker(125) : theme::Selection;
    else if (isEnabled() && underMouse())
        ground = filled ? ground.lighter(110) : theme::Resting;

    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QPen border = hasFocus() ? QPen(theme::Teal, 2) : QPen(filled ? ground : theme::Line, 1);
    const qreal inset = border.widthF() / 2;
    painter.setPen(border);
    painter.setBrush(ground);
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), theme::Radius,
                            theme::Radius);

    const QColor accent = filled ? theme::Card : isEnabled() ? theme::Teal : theme::Faint;
    painter.setPen(isEnabled() && !filled ? theme::Ink : accent);
    const QRect inside = rect().adjusted(Padding, Padding, -Padding, -Padding);
    const QSize captionSize = fontMetrics().size(Qt::TextShowMnemonic, text());
    int side = metricsOf(m_shape).picture;

    if (m_icon.isEmpty() && icon().isNull()) {
        paintCaption(painter, inside);
    } else if (text().isEmpty() && m_shape == Large && !icon().isNull()) {
        paintPicture(painter, inside, accent);
    } else if (text().isEmpty()) {
        paintPicture(painter, QRect((width() - side) / 2, (height() - side) / 2, side, side), accent);
    } else if (m_shape == Wide) {
        const int left = qMax(inside.left(), (width() - side - theme::Gap - captionSize.width()) / 2);
        paintPicture(painter, QRect(left, (height() - side) / 2, side, side), accent);
        paintCaption(painter, QRect(QPoint(left + side + theme::Gap, inside.top()),
                                    QPoint(width() - left, inside.bottom())));
    } else {
        if (!icon().isNull())
            side = qMin(inside.width(), inside.height() - captionSize.height() - Padding);
        const int space = m_shape == Large && icon().isNull() ? 12 : Padding;
        const int top = (height() - side - space - captionSize.height()) / 2 + 1;
        paintPicture(painter, QRect((width() - side) / 2, top, side, side), accent);
        paintCaption(painter, QRect(inside.left(), top + side + space, inside.width(), captionSize.height()));
    }
}

void Button::paintPicture(QPainter& painter, const QRect& area, const QColor& colour) const
{
    if (icon().isNull())
        painter.drawPixmap(area.topLeft(), theme::glyph(m_icon, area.width(), colour, devicePixelRatio()));
    else
        icon().paint(&painter, area, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
}

void Button::paintCaption(QPainter& painter, const QRect& area) const
{
    painter.setFont(theme::fitted(font(), caption(), area.width()));
    painter.drawText(area, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip, text());
}

} // namespace tarvelo
