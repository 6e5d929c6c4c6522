#include "informes/printing.h"
#include "shell/screens.h"
#include "shell/settings_store.h"
#include "ui/boxes.h"
#include "ui/controls.h"

namespace tarvelo {
namespace {

class FrmImpresoras : public SettingsScreen {
public:
    FrmImpresoras(Context& context, QWidget* parent, SetupMode mode)
        : SettingsScreen(context, parent, mode, {"frmimpresoras", "CONFIGURAR IMPRESORAS", "CONTENEDOR"})
    {
        setForm(vbox(
            {card(vbox({printerRow("Impresora de Tickets :", m_tickets, "TICKETS"),
                        printerRow("Impresora de Etiquetas :", m_labels, "ETIQUETAS"),
                        printerRow("Impresora de Listados / Informes :", m_listings, "LISTADOS / INFORMES"),
                        m_chooseAtPrint}))}));
    }

private:
    QLayout* printerRow(const QString& caption, TextBox* box, const QString& tooltip)
    {
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setMinimumWidth(440);
        m_choosers.push_back(
            button({{}, "printer", tooltip}, [this, box] { box->setValue(choosePrinter(context(), this)); }));
        return hbox({grow(field(caption, box)), vbox({spacer(), m_choosers.back()})});
    }

    void load() override
    {
        const Printers printers = readContenedor(store()).printers;
        m_tickets->setValue(printers.tickets);
        m_labels->setValue(printers.etiquetas);
        m_listings->setValue(printers.listados);
        m_chooseAtPrint->setChecked(printers.chooseAtPrint);
    }

    void setEditable(bool editable) override
    {
        for (Button* chooser : m_choosers)
            chooser->setEnabled(editable);
        m_chooseAtPrint->setEnabled(editable);
    }

    bool validate() override
    {
        return m_chooseAtPrint->isChecked()
               || (require(!m_tickets->isBlank(), m_choosers[0], "Escoga la impresora de tickets ")
                   && require(!m_labels->isBlank(), m_choosers[1], "Escoga la impresora de etiquetas ")
                   && require(!m_listings->isBlank(), m_choosers[2], "Escoga la impresora de listados "));
    }

    void save() override
    {
        savePrinters(store(), {m_tickets->value(), m_labels->value(), m_listings->value(),
                               m_chooseAtPrint->isChecked()});
    }

    TextBox* m_tickets = new TextBox(100);
    TextBox* m_labels = new TextBox(100);
    TextBox* m_listings = new TextBox(100);
    std::vector<Button*> m_choosers;
    CheckBox* m_chooseAtPrint = new CheckBox("SELECCIONAR IMPRESORA AL IMPRIMIR.");
};

class FrmExistencias : public SettingsScreen {
public:
    FrmExistencias(Context& context, QWidget* parent, SetupMode mode)
        : SettingsScreen(context, parent, mode,
                         {"frmexistencias", "CONFIGURAR EXISTENCIAS MINIMAS", "CONTENEDOR"})
    {
        setForm(vbox({card(hbox(
            {field("Existencias mínimas :", m_units),
             grow(label("Se avisa de las tallas y los complementos\na los que quedan estas unidades o menos.",
                        Look::Caption))},
            24))}));
    }

private:
    void load() override { m_units->setValue(readContenedor(store()).minimumStock); }
    void setEditable(bool editable) override { m_units->setReadOnly(!editable); }
    void editingStarted() override { m_units->setFocus(); }
    bool validate() override
    {
        return require(m_units->value() >= 0, m_units, "Introduzca las existencias mínimas del inventario");
    }
    void save() override { saveMinimumStock(store(), m_units->value()); }

    NumberBox* m_units = new NumberBox(3);
};

class FrmPrecio : public SettingsScreen {
public:
    FrmPrecio(Context& context, QWidget* parent)
        : SettingsScreen(context, parent, SetupMode::Normal,
                         {"frmprecio", "CONFIGURAR PRECIOS DE INVENTARIO", "CONTENEDOR"})
    {
        m_tier->setReadOnly(true);
        m_tier->setFocusPolicy(Qt::NoFocus);
        m_tier->setLarge();
        m_tiers = {tierButton({"&ESTANDAR", "tags"}, PriceTier::Estandar),
                   tierButton({"&NORMAL", "tag"}, PriceTier::Normal),
                   tierButton({"&OFERTA", "percent"}, PriceTier::Oferta)};
        setForm(vbox({card(
            vbox({field("Precio de las ventas y los traspasos :", m_tier), evenRow(m_tiers),
                  label("Con ESTANDAR cada artículo se vende al precio que indica su ficha.", Look::Caption)},
                 12))}));
    }

private:
    Button* tierButton(const Face& face, PriceTier tier)
    {
        return button(face, [this, tier] { m_tier->setValue(priceTierWord(tier)); });
    }

    void load() override
    {
        const std::optional<PriceTier> tier = readContenedor(store()).priceTier;
        m_tier->setValue(tier ? priceTierWord(*tier) : QString());
    }

    void setEditable(bool editable) override
    {
        for (QWidget* tier : m_tiers)
            tier->setEnabled(editable);
    }

    void save() override
    {
        if (const auto tier = priceTierFromWord(m_tier->value()))
            savePriceTier(store(), *tier);
    }

    TextBox* m_tier = new TextBox(10);
    std::vector<QWidget*> m_tiers;
};

} // namespace

void editPrinters(Context& context, QWidget* parent, SetupMode mode)
{
    FrmImpresoras(context, parent, mode).exec();
}

void editMinimumStock(Context& context, QWidget* parent, SetupMode mode)
{
    FrmExistencias(context, parent, mode).exec();
}

void editPriceTier(Context& context, QWidget* parent)
{
    FrmPrecio(context, parent).exec();
}

} // namespace tarvelo
