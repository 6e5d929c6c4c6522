#include "analysis/name_filter.h"

#include "documents/list_parts.h"
#include "ui/boxes.h"
#include "ui/choice_panel.h"
#include "ui/controls.h"

namespace tarvelo {
namespace {

constexpr const char* Todas = "TODAS";

std::optional<QString> frmforpag(QWidget* parent)
{
    return choose<QString>(parent, {"frmforpag", "FORMA DE PAGO"},
                           {{{"&TODAS", "wallet2"}, Todas},
                            {{"&CONTADO", "cash-coin"}, "CONTADO"},
                            {{"T&ARJETA", "credit-card"}, "TARJETA"}});
}

class PanelFilter : public NameFilter {
public:
    explicit PanelFilter(const QString& caption) : NameFilter(caption)
    {
        auto* button = new Button({{}, "wallet2", "FORMA DE PAGO"});
        setLayout(vbox({pickedField(caption, m_box, button)}));
        m_box->setText(Todas);
        connect(button, &Button::clicked, this, [this] {
            m_box->setText(frmforpag(this).value_or(m_box->text()));
            Q_EMIT chosen();
        });
    }

    std::optional<QString> value() const override
    {
        return m_box->text() == Todas ? std::nullopt : std::optional(m_box->text());
    }
    void reset() override { m_box->setText(Todas); }

private:
    TextBox* m_box = new TextBox(12);
};

class ListFilter : public NameFilter {
public:
    ListFilter(const QString& caption, const NamedList& entries) : NameFilter(caption)
    {
        setLayout(vbox({field(caption, m_list)}));
        m_list->addItem(Todas);
        for (const Named& entry : entries)
            m_list->addItem(entry.name.trimmed());
        connect(m_list, &QComboBox::activated, this, &NameFilter::chosen);
    }

    std::optional<QString> value() const override
    {
        return m_list->currentIndex() == 0 ? std::nullopt : std::optional(m_list->currentText());
    }
    void reset() override { m_list->setCurrentIndex(0); }

private:
    ChoiceBox* m_list = new ChoiceBox;
};

} // namespace

NameFilter* NameFilter::ofSales()
{
    return new PanelFilter("Forma de Pago :");
}

NameFilter* NameFilter::ofPurchases(Store& store)
{
    return new ListFilter("Forma de Pago :", paymentForms(store));
}

NameFilter* NameFilter::ofTransfers(Store& store)
{
    return new ListFilter("Tienda :", shops(store));
}

QString NameFilter::description() const
{
    return m_caption + ' ' + value().value_or(Todas);
}

} // namespace tarvelo
