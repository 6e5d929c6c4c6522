#include "labels/label_setup.h"

#include "labels/format_controls.h"
#include "labels/label_store.h"
#include "ui/controls.h"

namespace tarvelo {
namespace {

struct SetupText {
    const char* name;
    const char* heading;
    const char* noLayout;
};

const SetupText& textOf(Kind kind)
{
    static constexpr SetupText Texts[] = {
        {"frmetiquetaszap", "ETIQUETAS CALZADO", "Escoga una opción en Etiquetas de Zapatos"},
        {"frmetiquetastex", "ETIQUETAS TEXTIL", "Escoga una opción en Etiquetas de Textil"},
        {"frmetiquetascom", "ETIQUETAS COMPLEMENTOS", "Escoga una opción en Etiquetas de Complementos"},
    };
    return Texts[size_t(kind)];
}

class LabelSetup : public SettingsScreen {
public:
    LabelSetup(Context& context, QWidget* parent, Kind kind, SetupMode mode)
        : SettingsScreen(context, parent, mode, {textOf(kind).name, textOf(kind).heading, "TPV"}),
          m_kind(kind)
    {
        for (const LabelFormat& format : LabelFormats)
            depict(boxOf(format.layout), format);
        const auto plainCard = [this](LabelLayout layout) { return card(hbox({boxOf(layout)})); };
        QGridLayout* cards =
            evenGrid({plainCard(LabelLayout::Label57x32), plainCard(LabelLayout::Label24x12),
                      plainCard(LabelLayout::Label11x19), sheetCard(LabelLayout::SheetOf55, m_contetiq1),
                      sheetCard(LabelLayout::SheetOf91, m_contetiq2), plainCard(LabelLayout::Elegir)},
                     3);
        for (int column = 0; column < cards->columnCount(); ++column)
            cards->setColumnMinimumWidth(column, 272);
        setForm(vbox({cards, label(CounterHint, Look::Caption)}));
    }

protected:
    void load() override
    {
        const Tpv tpv = readTpv(store());
        m_contetiq1->setValue(tpv.contetiq1);
        m_contetiq2->setValue(tpv.contetiq2);
        m_stored = readLabelLayout(store(), m_kind);
        m_layouts->setValue(int(m_stored));
    }

    void setEditable(bool editable) override
    {
        m_layouts->setEnabled(editable);
        m_contetiq1->setEnabled(editable);
        m_contetiq2->setEnabled(editable);
    }

    void editingStarted() override { m_layouts->boxes().front()->setFocus(); }

    bool validate() override
    {
        return require(chosenLayout() != LabelLayout::Unset, nullptr, textOf(m_kind).noLayout);
    }

    void save() override
    {
        storeLabelSetup(store(), m_kind, chosenLayout(), m_contetiq1->value(), m_contetiq2->value());
    }

private:
    QCheckBox* boxOf(LabelLayout layout) const
    {
        return static_cast<QCheckBox*>(m_layouts->boxes().at(size_t(layout) - 1));
    }

    QWidget* sheetCard(LabelLayout sheet, CounterBox* counter)
    {
        on(boxOf(sheet), &QCheckBox::clicked, [counter] { counter->setFocus(); });
        counter->setFixedWidth(56);
        return card(hbox({grow(boxOf(sheet)), counter}));
    }

    /// With no box ticked, the stored layout stays.
    LabelLayout chosenLayout() const
    {
        return m_layouts->value() == 0 ? m_stored : LabelLayout(m_layouts->value());
    }

    const Kind m_kind;
    LabelLayout m_stored = LabelLayout::Unset;
    OptionGroup* m_layouts = new OptionGroup(this, {"", "", "", "", "", "ELEGIR AL IMPRIMIR."});
    CounterBox* m_contetiq1 = new CounterBox(*formatOf(LabelLayout::SheetOf55));
    CounterBox* m_contetiq2 = new CounterBox(*formatOf(LabelLayout::SheetOf91));
};

} // namespace

void setUpLabels(Context& context, QWidget* parent, Kind kind, SetupMode mode)
{
    LabelSetup(context, parent, kind, mode).exec();
}

} // namespace tarvelo
