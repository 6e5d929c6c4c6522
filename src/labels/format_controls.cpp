/*
 * Draws the small pictures that stand for each paper format and limits what can be typed as a
 * sheet's counter. depict() has pictureOf() paint one or two sample labels for a roll, or a grid
 * of cells for a sheet, and puts the result on a button. The drawing code works in logical pixels,
 * and only the pixmap knows the screen's scale.
 */
#include "labels/format_controls.h"

#include "core/ean.h"
#include "ui/messages.h"
#include "ui/theme.h"

#include <QAbstractButton>
#include <QPainter>

namespace tarvelo {
namespace {

// In logical pixels. The bottom CaptionHeight of them is kept for the name, and the drawing is
// centred in the rest.
constexpr QSize PictureSize(128, 124);
constexpr int CaptionHeight = 24;

void paintPaper(QPainter& painter, const QRectF& area)
{
    painter.setPen(QPen(theme::Teal, 1.5));
    painter.setBrush(theme::Card);
    painter.drawRoundedRect(area, 4, 4);
}

/// A price over a barcode, along the label's longer side.
void paintLabel(QPainter& painter, QPointF centre, QSizeF size)
{
    // The shift and turn below must not outlive this call, since a picture may hold two labels.
    painter.save();
    painter.translate(centre);
    // A label of 38 x 66 is turned a quarter and drawn as one of 66 x 38, so the code below deals
    // only with lying labels.
    if (size.height() > size.width()) {
        painter.rotate(-90);
        size.transpose();
    }
    painter.translate(-size.width() / 2, -size.height() / 2);
    paintPaper(painter, QRectF(QPointF(), size));
    painter.setFont(theme::font(qRound(size.height() * 0.27), QFont::Bold));
    painter.drawText(QRectF(0, 2, size.width(), size.height() / 2 - 2), Qt::AlignCenter, "9,95 €");

    const QString modules = eanModules(strToEan8("5004238").text);
    // The bars take 76% of the width, with 12% free on each side: on a label 124 wide they start
    // at 14.88 and span 94.24.
    const double width = size.width() * 0.76 / double(modules.size());
    QRectF bar(size.width() * 0.12, size.height() * 0.52, width, size.height() * 0.34);
    for (const QChar module : modules) {
        if (module == u'1')
            painter.fillRect(bar, theme::Ink);
        // The step is taken for blank modules too, which is what leaves the gaps between bars.
        bar.translate(width, 0);
    }
    painter.restore();
}

void paintSheet(QPainter& painter, QPointF centre, QSize grid)
{
    QRectF sheet(0, 0, 68, 96);
    sheet.moveCenter(centre);
    paintPaper(painter, sheet);
    sheet.adjust(5, 5, -4, -4);
    // The area left is 59 x 87, so a grid of 5 x 11 has a pitch of 11.8 x 7.9. Each cell is drawn
    // 1.5 short of it, which makes the gaps.
    const QSizeF pitch(sheet.width() / grid.width(), sheet.height() / grid.height());
    for (int row = 0; row < grid.height(); ++row) {
        for (int column = 0; column < grid.width(); ++column) {
            const QPointF corner = sheet.topLeft() + QPointF(column * pitch.width(), row * pitch.height());
            painter.fillRect(QRectF(corner, pitch - QSizeF(1.5, 1.5)), theme::Edge);
        }
    }
}

QPixmap pictureOf(const LabelFormat& format, qreal pixelRatio)
{
    // At a ratio of 2 the pixmap has 256 x 248 real pixels but is still painted as 128 x 124, so
    // it stays sharp.
    QPixmap picture(PictureSize * pixelRatio);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    const QPointF centre(PictureSize.width() / 2.0, (PictureSize.height() - CaptionHeight) / 2.0);
    switch (format.layout) {
    case LabelLayout::Label57x32: paintLabel(painter, centre, {124, 70}); break;
    case LabelLayout::Label24x12: paintLabel(painter, centre, {84, 42}); break;
    case LabelLayout::Label11x19:
        // Two labels 38 wide, set 21 to each side of the centre, leave a gap of 4 between them.
        paintLabel(painter, centre - QPointF(21, 0), {38, 66});
        paintLabel(painter, centre + QPointF(21, 0), {38, 66});
        break;
    default: paintSheet(painter, centre, format.grid);
    }
    painter.setPen(theme::Ink);
    painter.setFont(theme::font(13, QFont::DemiBold));
    painter.drawText(QRect(QPoint(), PictureSize), Qt::AlignHCenter | Qt::AlignBottom, format.name);
    return picture;
}

} // namespace

void depict(QAbstractButton* button, const LabelFormat& format)
{
    const QPixmap picture = pictureOf(format, button->devicePixelRatio());
    QIcon icon(picture);
    // Without a picture of its own for the disabled state, Qt would derive a greyed one.
    icon.addPixmap(picture, QIcon::Disabled);
    button->setIcon(icon);
    button->setIconSize(PictureSize);
    button->setMinimumHeight(PictureSize.height());
    button->setToolTip(format.name);
    button->setAccessibleName(format.name);
}

CounterBox::CounterBox(const LabelFormat& sheet) : NumberBox(2)
{
    const int limit = sheet.labelsPerPage();
    setToolTip(QString("Etiquetas usadas de la hoja de %1").arg(limit));
    setAccessibleName(toolTip());
    setAlignment(Qt::AlignCenter);
    // textEdited is sent for the user's typing, not for text set by code. The lambda copies the
    // limit and the message pointer, so it does not depend on the sheet reference.
    connect(this, &QLineEdit::textEdited, this, [this, limit, overLimit = sheet.overLimit] {
        if (value() > limit) {
            setValue(limit);
            inform(this, overLimit, 2000ms);
        }
    });
}

} // namespace tarvelo
