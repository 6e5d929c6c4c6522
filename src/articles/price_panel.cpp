#include "articles/price_panel.h"

#include "articles/kind_traits.h"
#include "data/settings.h"
#include "ui/layout.h"

namespace tarvelo {
namespace {

using enum PriceField;
constexpr std::array TypedFields{Coste, Normal, Oferta};

} // namespace

PricePanel::PricePanel(Kind kind) : m_kind(kind)
{
    for (const PriceField field : TypedFields) {
        m_boxes[size_t(field)] = new MoneyBox(4, Sign::Signed);
        connect(box(field), &QLineEdit::textEdited, this,
                [this, field] { m_prices.at(size_t(m_band->currentIndex()))[field] = box(field)->value(); });
    }
    m_mode->setEntries(QStringList{priceModeWord(PriceMode::Normal), priceModeWord(PriceMode::Oferta)});
    connect(m_band, &QComboBox::activated, this, [this] {
        refresh();
        Q_EMIT bandChosen();
    });

    m_costField = field("Coste :", box(Coste));
    m_bandField = field(traitsOf(kind).bandCaption, m_band);
    setLayout(evenRow({m_bandField, m_costField, field("Normal :", box(Normal)),
                       field("Oferta :", box(Oferta)), field("P.Venta :", m_mode)}));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void PricePanel::layOut(Store& store, Gender gender)
{
    const SizeModel& sizes = SizeModel::of(m_kind, gender);
    const QStringList labels = sizeLabels(store, m_kind, gender);
    QStringList bands;
    for (int band = 0; band < sizes.bandCount(); ++band) {
        bands << labels.value(sizes.firstSlotOf(band)).trimmed() + " - "
                     + labels.value(sizes.lastSlotOf(band)).trimmed();
    }
    m_band->setEntries(bands);
    m_band->setCurrentIndex(0);
    clear();
}

void PricePanel::askFor(int band, PriceField field)
{
    m_band->setCurrentIndex(band);
    refresh();
    box(field)->setFocus();
    box(field)->selectAll();
}

void PricePanel::setPrices(const std::vector<PriceSet>& prices, PriceMode mode)
{
    m_prices = prices;
    m_mode->setCurrentIndex(int(mode));
    refresh();
}

void PricePanel::clear()
{
    m_prices.clear();
    m_mode->setCurrentIndex(-1);
    refresh();
}

void PricePanel::setEditable(bool editable)
{
    for (MoneyBox* box : m_boxes)
        box->setEnabled(editable);
    m_mode->setEnabled(editable);
    // While browsing, a click on the chooser must leave the focus where the scanner types.
    m_band->setFocusPolicy(editable ? Qt::StrongFocus : Qt::TabFocus);
}

QWidget* PricePanel::firstBox() const
{
    return box(m_costField->isHidden() ? Normal : Coste);
}

QWidgetList PricePanel::tabOrder() const
{
    return {box(Coste), box(Normal), box(Oferta), m_band, m_mode};
}

void PricePanel::refresh()
{
    m_bandField->setVisible(m_prices.size() > 1);
    for (const PriceField field : TypedFields) {
        if (m_prices.empty())
            box(field)->clear();
        else
            box(field)->setValue(m_prices.at(size_t(m_band->currentIndex()))[field]);
    }
}

} // namespace tarvelo
