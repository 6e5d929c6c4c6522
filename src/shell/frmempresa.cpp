#include "shell/screens.h"
#include "shell/settings_store.h"
#include "ui/boxes.h"
#include "ui/controls.h"

namespace tarvelo {
namespace {

class FrmEmpresa : public SettingsScreen {
public:
    FrmEmpresa(Context& context, QWidget* parent, SetupMode mode)
        : SettingsScreen(context, parent, mode, {"frmempresa", "DATOS DE LA EMPRESA", "EMPRESA"})
    {
        m_province->setFocusPolicy(Qt::NoFocus);
        m_logo->setMinimumSize(260, 136);
        m_logo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        on(m_postalCode, &QLineEdit::textEdited,
           [this] { m_province->setValue(provinceOf(store(), m_postalCode->value())); });
        on(m_logo, &PictureBox::clicked, [this] { chooseLogo(); });

        QWidget* identity =
            card(vbox({hbox({grow(field("Nombre de la Tienda :", m_name)), field("C.I.F :", m_cif)}),
                       field("Dirección :", m_address),
                       hbox({grow(field("Población :", m_town)), field("C.Postal :", m_postalCode),
                             grow(field("Provincia :", m_province))})}));
        QWidget* contact = card(vbox({evenRow({field("1º Teléfono :", m_phone),
                                               field("2º Teléfono :", m_secondPhone), field("Fax :", m_fax)}),
                                      evenRow({field("Email :", m_email), field("Web :", m_web)})}));
        setForm(hbox(
            {grow(vbox({identity, contact})), vbox({grow(card(vbox({grow(m_logo)}), "LOGOTIPO")),
                                                    card(vbox({field("% IVA :", m_vat)}), "COMPRAS")})}));
    }

private:
    std::vector<std::pair<TextBox*, QString Empresa::*>> bindings() const
    {
        return {{m_name, &Empresa::nomtien},
                {m_cif, &Empresa::cif},
                {m_address, &Empresa::direcion},
                {m_town, &Empresa::poblacion},
                {m_postalCode, &Empresa::cPostal},
                {m_province, &Empresa::provincia},
                {m_phone, &Empresa::telefono1},
                {m_secondPhone, &Empresa::telefono2},
                {m_fax, &Empresa::fax},
                {m_email, &Empresa::email},
                {m_web, &Empresa::web}};
    }

    void load() override
    {
        const Empresa company = readEmpresa(store());
        for (const auto& [box, member] : bindings())
            box->setValue(company.*member);
        m_logo->setPath(company.logo);
        QStringList names;
        for (const VatRate& rate : vatRates(store()))
            names << rate.name;
        m_vat->setEntries(names);
        m_vat->selectName(company.iva);
        m_storedVat = company.iva;
    }

    void setEditable(bool editable) override
    {
        for (const auto& [box, member] : bindings())
            box->setReadOnly(!editable || box == m_province);
        m_vat->setEnabled(editable);
        m_logo->setEnabled(editable);
    }

    void editingStarted() override
    {
        // A further workstation's first run must not undo what the shop has chosen.
        if (isFirstRun() && m_storedVat.isEmpty())
            m_vat->selectName("0");
        if (isFirstRun() && m_logo->path().isEmpty())
            m_logo->setPath(QDir::toNativeSeparators(store().installation().defaultLogo()));
        m_name->setFocus();
    }

    bool validate() override
    {
        return require(!m_name->isBlank(), m_name, "Introduzca el nombre de la empresa")
               && require(!m_cif->isBlank(), m_cif, "Introduzca el C.I.F. de la empresa")
               && require(!m_phone->isBlank(), m_phone, "Introduzca el 1º teléfono de la empresa");
    }

    void save() override
    {
        Empresa company{.logo = m_logo->path(),
                        .iva = m_vat->currentIndex() < 0 ? m_storedVat : m_vat->currentText()};
        for (const auto& [box, member] : bindings())
            company.*member = box->value();
        saveEmpresa(store(), company);
    }

    void chooseLogo()
    {
        inform(
            this,
            "GUARDE EL LOGOTIPO DENTRO DE LA CARPETA -LOGO- CON EL NOMBRE DE LOGO PARA SU CORRECTO FUNCIONAMIENTO");
        // Where the logo is, or else where the message asks for it to be.
        const QString shown = m_logo->folder();
        const QString start = shown.isEmpty() ? store().installation().logoFolder() : shown;
        m_logo->choose(context().desktop, start);
    }

    TextBox* m_name = new TextBox(30);
    TextBox* m_cif = new TextBox(10);
    TextBox* m_address = new TextBox(29);
    TextBox* m_town = new TextBox(24);
    TextBox* m_postalCode = new TextBox(5, TextBox::Digits);
    TextBox* m_province = new TextBox(25);
    TextBox* m_phone = new TextBox(10, TextBox::Digits);
    TextBox* m_secondPhone = new TextBox(10, TextBox::Digits);
    TextBox* m_fax = new TextBox(10, TextBox::Digits);
    TextBox* m_email = new TextBox(30, TextBox::AsTyped);
    TextBox* m_web = new TextBox(40, TextBox::AsTyped);
    PictureBox* m_logo = new PictureBox("LOGO", "150mm X 78mm");
    ChoiceBox* m_vat = new ChoiceBox;
    /// Kept while no rate of that name is on offer.
    QString m_storedVat;
};

} // namespace

void editCompany(Context& context, QWidget* parent, SetupMode mode)
{
    FrmEmpresa(context, parent, mode).exec();
}

} // namespace tarvelo
