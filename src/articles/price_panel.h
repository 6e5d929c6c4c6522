#pragma once

#include "data/article.h"
#include "ui/boxes.h"
#include "ui/controls.h"

namespace tarvelo {

/// An article's cost, normal and offer price, one size band at a time, and its price mode.
/// What is typed belongs at once to the band shown.
class PricePanel : public QWidget {
    Q_OBJECT

public:
    explicit PricePanel(Kind kind);

    /// Offers the gender's bands, if it has several, and shows the first.
    void layOut(Store& store, Gender gender);
    /// Shows the band, ready for that price to be typed.
    void askFor(int band, PriceField field);

    void setPrices(const std::vector<PriceSet>& prices, PriceMode mode);
    void clear();
    const std::vector<PriceSet>& prices() const { return m_prices; }
    PriceMode mode() const { return PriceMode(m_mode->currentIndex()); }

    /// The band chooser stays usable either way.
    void setEditable(bool editable);
    void setCostShown(bool shown) { m_costField->setVisible(shown); }

    /// The cost box, or the normal price's while the cost is hidden.
    QWidget* firstBox() const;
    QWidget* bandChooser() const { return m_band; }
    /// The controls in the order in which Tab visits them.
    QWidgetList tabOrder() const;

Q_SIGNALS:
    /// The user chose a band.
    void bandChosen();

private:
    MoneyBox* box(PriceField field) const { return m_boxes.at(size_t(field)); }
    void refresh();

    const Kind m_kind;
    std::vector<PriceSet> m_prices;
    /// By PriceField; the effective price is never typed.
    std::array<MoneyBox*, 3> m_boxes;
    ChoiceBox* m_band = new ChoiceBox;
    ChoiceBox* m_mode = new ChoiceBox;
    QWidget* m_costField;
    QWidget* m_bandField;
};

} // namespace tarvelo
