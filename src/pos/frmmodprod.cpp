#include "pos/frmmodprod.h"

#include "data/settings.h"
#include "pos/amount_dialog.h"
#include "ui/boxes.h"
#include "ui/command_box.h"
#include "ui/focus.h"

namespace tarvelo {
namespace {

class FrmModProd : public AmountDialog {
public:
    FrmModProd(Context& context, QWidget* parent, const Line& line)
        : AmountDialog(parent, "frmmodprod", {}), m_context(context)
    {
        m_descrip->setValue(line.descrip);
        m_descrip->setMinimumWidth(400);
        m_cant->setValue(line.cant);
        m_precio->setValue(line.precio);
        m_precio->setEnabled(!line.devuelta);

        Button* aceptar = aceptarButton();
        Button* cancelar = escapeButton(faces::Cancelar);
        cancelOnScan(this, cancelar);
        leadOn(m_descrip, m_cant);
        leadOn(m_cant, line.devuelta ? static_cast<QWidget*>(aceptar) : m_precio);
        leadOn(m_precio, aceptar);
        for (MaskedBox* figure : std::initializer_list<MaskedBox*>{m_cant, m_precio}) {
            figure->setLarge();
            takeHotKeysIn(figure);
        }
        for (QWidget* box : std::initializer_list<QWidget*>{m_descrip, m_cant, m_precio})
            whenEntered(box, [this] { attempt([this] { offerKeyboard(); }); });

        setForm(vbox({card(
                    vbox({spacer(), field("Descripción", m_descrip),
                          hbox({grow(field("U", m_cant)), grow(field("Precio", m_precio), 3)}, theme::Margin),
                          spacer()},
                         theme::Margin))}),
                m_cant, {aceptar, cancelar});
        m_descrip->setFocus();
    }

    LineEdit edit() const { return {m_descrip->value(), m_cant->value(), m_precio->value()}; }

private:
    void offerKeyboard()
    {
        if (readTpv(m_context.store).teclado == Switch::On)
            m_context.desktop.showKeyboard();
    }

    Context& m_context;
    TextBox* m_descrip = new TextBox(40);
    NumberBox* m_cant = new NumberBox(2);
    MoneyBox* m_precio = new MoneyBox(5);
};

} // namespace

std::optional<LineEdit> askLineEdit(Context& context, QWidget* parent, const Line& line)
{
    FrmModProd dialog(context, parent, line);
    return dialog.exec() == QDialog::Accepted ? std::optional(dialog.edit()) : std::nullopt;
}

} // namespace tarvelo
