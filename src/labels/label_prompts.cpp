#include "labels/label_prompts.h"

#include "core/size_model.h"
#include "ui/boxes.h"
#include "ui/choice_panel.h"
#include "ui/controls.h"

namespace tarvelo {
namespace {

constexpr int PromptWidth = 320;

class FrmTanu : public Screen {
public:
    FrmTanu(QWidget* parent, Kind kind, const QStringList& sizes)
        : Screen(parent, "frmtanu", kind == Kind::Calzado ? "NUMERO DE CALZADO" : "TALLA DE TEXTIL", Dialog)
    {
        const bool footwear = kind == Kind::Calzado;
        m_list->setEntries(QStringList{footwear ? "TODOS" : "TODAS"} + sizes);
        m_list->setCurrentIndex(0);
        m_list->setMinimumWidth(PromptWidth);
        Button* aceptar = button(faces::Aceptar, [this] { accept(); })->setMain();
        on(m_list, &QComboBox::activated, [aceptar] { aceptar->setFocus(); });
        setBody(vbox({card(vbox({field(footwear ? "Número :" : "Talla :", m_list)})),
                      evenRow({aceptar, escapeButton(faces::Cancelar)})},
                     theme::Margin));
    }

    /// The first entry stands for every size, even should a slot be labelled with the same word.
    SizeChoice chosen(const QStringList& sizes) const
    {
        if (m_list->currentIndex() == 0)
            return {};
        return {slotOfLabel(sizes, m_list->currentText())};
    }

protected:
    void opened() override { m_list->setFocus(); }

private:
    ChoiceBox* m_list = new ChoiceBox;
};

class FrmEtiquetas : public Screen {
public:
    explicit FrmEtiquetas(QWidget* parent) : Screen(parent, "frmetiquetas", "Nº DE ETIQUETAS", Dialog)
    {
        m_count->setValue(0);
        m_count->setMinimumWidth(PromptWidth);
        takeHotKeysIn(m_count);
        on(m_count, &QLineEdit::returnPressed, [this] { aceptar(); });
        setBody(vbox({card(vbox({field("Etiquetas :", m_count)})),
                      evenRow({button(faces::Aceptar, [this] { aceptar(); })->setMain(),
                               escapeButton(faces::Cancelar)})},
                     theme::Margin));
    }

    int count() const { return m_count->value(); }

protected:
    void opened() override { enterCount(); }

private:
    void aceptar()
    {
        if (count() == 0)
            enterCount();
        else
            accept();
    }

    void enterCount()
    {
        m_count->setFocus();
        m_count->selectAll();
    }

    NumberBox* m_count = new NumberBox(3);
};

} // namespace

std::optional<SizeChoice> askSize(QWidget* parent, Kind kind, const QStringList& sizes)
{
    FrmTanu picker(parent, kind, sizes);
    if (picker.exec() != QDialog::Accepted)
        return std::nullopt;
    return picker.chosen(sizes);
}

bool askByStock(QWidget* parent)
{
    const PanelText text{.name = "frmimpstok",
                         .heading = "ETIQUETAS",
                         .prompt = "¿DESEA IMPRIMIR LAS ETIQUETAS CORRESPONDIENTES\n"
                                   "AL STOCK ACTUAL DEL PRODUCTO?",
                         .back = std::nullopt};
    return choose<bool>(parent, text, {{faces::Aceptar, true}, {faces::Cancelar, false}}).value_or(false);
}

int askCount(QWidget* parent)
{
    FrmEtiquetas prompt(parent);
    return prompt.exec() == QDialog::Accepted ? prompt.count() : 0;
}

} // namespace tarvelo
