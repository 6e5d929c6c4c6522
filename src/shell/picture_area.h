#pragma once

#include <QAbstractButton>

namespace tarvelo {

/// One of the main window's large pictures, which leads straight to a much-used screen.
class PictureArea : public QAbstractButton {
public:
    struct Art {
        QString title;
        QString legend;
        QString icon;
        QColor colour;
    };

    explicit PictureArea(const Art& art);

    QSize sizeHint() const override { return {240, 220}; }
    QSize minimumSizeHint() const override { return {200, 160}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Art m_art;
};

/// The product's logo with its name, for a teal ground.
QWidget* wordmark(int height);

} // namespace tarvelo
