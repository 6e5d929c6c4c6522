#pragma once

#include <QAbstractButton>

namespace tarvelo {

/// What a button shows.
struct Face {
    /// "&" stands before the hot key, as in "COB&RAR". Empty for a button that is only a picture.
    QString caption;
    /// See theme::glyph. Empty for a button that is only text, or whose picture comes from setIcon().
    QString icon;
    /// The caption when empty.
    QString tooltip;
};

/// The faces that many screens share.
namespace faces {
inline const Face Aceptar{"&ACEPTAR", "check-lg"};
inline const Face Buscar{"&BUSCAR", "search"};
inline const Face Cancelar{"&CANCELAR", "x-lg"};
inline const Face Eliminar{"&ELIMINAR", "trash"};
inline const Face Guardar{"&GUARDAR", "check2-circle"};
inline const Face Imprimir{"&IMPRIMIR", "printer"};
inline const Face Modificar{"&MODIFICAR", "pencil"};
inline const Face Nuevo{"&NUEVO", "file-earmark-plus"};
inline const Face Volver{"&VOLVER", "box-arrow-left"};
inline const Face Si{"&SI", "check-lg"};
inline const Face No{"&NO", "x-lg"};
inline const Face Calzado{"&CALZADO", "shoe"};
inline const Face Textil{"&TEXTIL", "shirt"};
inline const Face Complementos{"C&OMPLEMENT.", "scarf", "COMPLEMENTOS"};
} // namespace faces

/// The picture button of every screen. A click does not take the focus away from the box that has it,
/// and its hot key is served by the Screen that it stands on.
class Button : public QAbstractButton {
    Q_OBJECT

public:
    enum Shape {
        Tile,  ///< Picture over caption.
        Large, ///< A bigger tile, for choosers.
        Wide,  ///< Picture beside caption, one touch target high; square without a caption.
        Key,   ///< A big caption, for number pads.
    };

    /// A face without a caption is always Wide.
    explicit Button(const Face& face, Shape shape = Tile);

    void setFace(const Face& face);
    /// Makes this the screen's orange action.
    Button* setMain(bool main = true);
    /// Marks this as the one chosen of a row of options, such as the field that a search goes by: teal,
    /// and not to be pressed again.
    void setChosen(bool chosen);

    /// Without its hot-key mark.
    QString caption() const;
    QChar hotKey() const;
    /// Whether the user could press it now.
    bool isAvailable() const { return isVisible() && isEnabled(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void paintPicture(QPainter& painter, const QRect& area, const QColor& colour) const;
    void paintCaption(QPainter& painter, const QRect& area) const;

    Shape m_shape;
    QString m_icon;
    bool m_main = false;
};

} // namespace tarvelo
