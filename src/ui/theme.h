#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>

#include <vector>

/// The one place for colours, type and measures. theme.qss applies them to Qt's own widgets.
namespace tarvelo::theme {

inline constexpr QColor Ink{0x22, 0x28, 0x2A};
inline constexpr QColor Muted{0x5F, 0x68, 0x6A};
inline constexpr QColor Faint{0xA3, 0xA1, 0x9A};
inline constexpr QColor Teal{0x17, 0x49, 0x4D};
/// For the one main action of a screen.
inline constexpr QColor Orange{0xB4, 0x50, 0x1E};
/// For the buying side of the main window.
inline constexpr QColor Leather{0x66, 0x4A, 0x36};
inline constexpr QColor Card{0xFF, 0xFF, 0xFF};
inline constexpr QColor Ground{0xF6, 0xF3, 0xED};
inline constexpr QColor DeepGround{0xEB, 0xE6, 0xDC};
/// Behind what cannot be changed now.
inline constexpr QColor Resting{0xF7, 0xF5, 0xF0};
inline constexpr QColor Line{0xDD, 0xD6, 0xC8};
inline constexpr QColor Edge{0xBF, 0xB8, 0xA9};
inline constexpr QColor Selection{0xD5, 0xE7, 0xE5};
/// Behind a line that the user has picked units of: a tint of the orange.
inline constexpr QColor Picked{0xF3, 0xE2, 0xD7};
/// Behind a line marked for removal.
inline constexpr QColor Removed{0xF4, 0xB9, 0xB1};
inline constexpr QColor Danger{0xB3, 0x26, 0x1E};
inline constexpr QColor Veil{0x22, 0x28, 0x2A, 0x70};
/// For the series of a chart that have no order, as sales and costs.
inline constexpr QColor Series[] = {Teal, Orange};

inline constexpr int Gap = 8;
inline constexpr int Margin = 16;
inline constexpr int Radius = 8;
inline constexpr int TouchSize = 44;
/// What a 1024 x 768 display leaves for a window. Every screen fits in it.
inline constexpr QSize SmallestWindow{1024, 700};
/// The lines of a document that stay on show in it, also while the article search shares their room.
inline constexpr int LinesShown = 8;

/// Sets up the application's font, style and language. Call it once, before any widget exists.
void apply();

/// `count` shades for series that follow an order, as the months of a year: from a light teal that still
/// stands out on a card, through the teal, to the ink.
std::vector<QColor> shades(int count);

QFont font(int pixelSize, QFont::Weight weight = QFont::Normal);
/// The font, made smaller if that is what it takes to show the text whole in the width.
QFont fitted(QFont font, const QString& text, int width);

/// A Bootstrap icon, or one of ui/icons, by its file name without ".svg".
QPixmap glyph(const QString& name, int size, const QColor& colour, qreal pixelRatio);
QIcon icon(const QString& name);
/// The product's logo, which is also its window icon.
QPixmap productMark(int size, qreal pixelRatio = 1);

} // namespace tarvelo::theme
