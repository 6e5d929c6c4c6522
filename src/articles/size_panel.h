#pragma once

#include "data/article.h"

#include <QWidget>

namespace tarvelo {

class Button;

/// The stock of a shoe or garment: a box per size of one gender, under that size's label.
///
/// A long run of sizes is split in two halves, which footwear shows as pages and textile as rows.
class SizePanel : public QWidget {
    Q_OBJECT

public:
    explicit SizePanel(Kind kind);

    /// Lays out the gender's sizes with empty boxes, on the first page.
    void layOut(Store& store, Gender gender);

    /// One per slot; none empties the boxes.
    void setStock(const std::vector<int>& stock);
    std::vector<int> stock() const;
    /// For the tip of the caption "Actual :".
    void setTotal(int units);
    void setEditable(bool editable);

    /// The first stock box of the page shown.
    QWidget* firstBox() const;
    Button* adelante() const { return m_adelante; }
    /// The controls in the order in which Tab visits them.
    QWidgetList tabOrder() const;

Q_SIGNALS:
    /// The user turned to the other page.
    void turned();

private:
    class Half;

    bool isPaged() const;
    void showPage(int page);

    const Kind m_kind;
    std::array<Half*, 2> m_halves;
    Button* m_atras;
    Button* m_adelante;
};

} // namespace tarvelo
