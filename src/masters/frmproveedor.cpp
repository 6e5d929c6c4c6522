#include "masters/frmproveedor.h"

#include "core/dates.h"
#include "masters/frmbanco.h"
#include "masters/frmbusprov.h"
#include "masters/name_file.h"
#include "masters/name_screens.h"
#include "masters/record_screen.h"
#include "masters/supplier.h"
#include "masters/supplier_prints.h"
#include "ui/controls.h"
#include "ui/focus.h"
#include "ui/links.h"

namespace tarvelo {
namespace {

class FrmProveedor : public RecordScreen {
public:
    /// The result of a pick that the user left with BUSCAR.
    static constexpr int BackToSearch = Accepted + 1;

    FrmProveedor(Context& context, QWidget* parent);

private:
    QLayout* identityFields();
    QLayout* contactFields();
    QLayout* paymentFields();

    void opened() override;
    bool load(int key) override;
    void loadNew() override { display(newSupplier(store(), context().desktop.today())); }
    void refreshForm() override;
    void search() override;
    QWidget* firstBox() const override { return m_nomb; }
    bool validate() override;
    int save() override;
    bool mayCreate() const override { return context().login.may(Right::Proveedores); }

    void display(const Supplier& supplier);
    void openLink(const TextBox* box);
    void banco();
    void formaDePago();
    void imprimir();

    /// The supplier in the form. Its bank and payment form follow the user's picks; the rest is as stored.
    Supplier m_supplier;

    TextBox* m_nomb = new TextBox(30);
    TextBox* m_nif = new TextBox(11);
    ChoiceBox* m_type = new ChoiceBox;
    TextBox* m_fechAlt = new TextBox(10);
    TextBox* m_direcc = new TextBox(45);
    TextBox* m_pobl = new TextBox(25);
    TextBox* m_cpost = new TextBox(5, TextBox::Digits);
    TextBox* m_prov = new TextBox(25);
    ChoiceBox* m_pais = new ChoiceBox;
    TextBox* m_tel1 = new TextBox(13, TextBox::Digits);
    TextBox* m_tel2 = new TextBox(13, TextBox::Digits);
    TextBox* m_fax = new TextBox(13, TextBox::Digits);
    TextBox* m_email = new TextBox(40, TextBox::AsTyped);
    TextBox* m_web = new TextBox(50, TextBox::AsTyped);
    NotesBox* m_obs = new NotesBox(240, NotesBox::Capitals);
    TextBox* m_cuenta = new TextBox(24);
    TextBox* m_bic = new TextBox(11);
    TextBox* m_pagnombre = new TextBox(20);
    Button* m_banco = button({.icon = "bank", .tooltip = "BANCOS"}, [this] { banco(); });
    Button* m_formaDePago =
        button({.icon = "credit-card", .tooltip = "FORMA DE PAGO"}, [this] { formaDePago(); });
    Button* m_imprimir = button(faces::Imprimir, [this] { imprimir(); });
};

FrmProveedor::FrmProveedor(Context& context, QWidget* parent)
    : RecordScreen(context, parent,
                   {.name = "frmproveedor",
                    .heading = "DATOS DEL PROVEEDOR",
                    .table = SupplierTable,
                    .deleteQuestion = "¿Está seguro que desea eliminar el Proveedor seleccionado?",
                    .nothingSelected = "Seleccione el Proveedor que desee eliminar"})
{
    linkProvince(m_cpost, m_prov);
    setEditable({m_fechAlt, m_pagnombre}, false);
    for (TextBox* box : {m_email, m_web})
        whenEntered(box, [this, box] { attempt([&] { openLink(box); }); });
    setForm(vbox({card(identityFields()), card(contactFields()), card(paymentFields()),
                  grow(card(vbox({field("Observaciones :", m_obs)})))}),
            m_imprimir);
}

QLayout* FrmProveedor::identityFields()
{
    return vbox(
        {hbox({grow(field("Nombre :", m_nomb), 8), grow(field("N.I.F :", m_nif), 3),
               grow(field("Tipo Proveedor :", m_type), 6), grow(field("Fecha Alta :", m_fechAlt), 3)}),
         hbox({grow(field("Dirección :", m_direcc), 3), grow(field("Población :", m_pobl), 2)}),
         hbox({field("C.Postal :", m_cpost), grow(field("Provincia :", m_prov)),
               grow(field("Pais :", m_pais))})});
}

QLayout* FrmProveedor::contactFields()
{
    return hbox({field("1º Teléfono :", m_tel1), field("2º Teléfono :", m_tel2), field("Fax :", m_fax),
                 grow(field("Email :", m_email)), grow(field("Web :", m_web))});
}

QLayout* FrmProveedor::paymentFields()
{
    return hbox(
        {grow(hbox({grow(field("IBAN :", m_cuenta), 2), grow(field("BIC :", m_bic)), besideField(m_banco)}),
              3),
         grow(hbox({grow(field("Forma de Pago :", m_pagnombre)), besideField(m_formaDePago)}), 2)},
        2 * theme::Margin);
}

void FrmProveedor::opened()
{
    m_type->setEntries(supplierTypes(store()));
    m_pais->setEntries(countries(store()));
    RecordScreen::opened();
}

bool FrmProveedor::load(int key)
{
    const std::optional<Supplier> stored = key ? readSupplier(store(), SupplierCode(key)) : std::nullopt;
    display(stored.value_or(Supplier()));
    return stored.has_value();
}

void FrmProveedor::display(const Supplier& supplier)
{
    m_supplier = supplier;
    m_nomb->setValue(supplier.nomb);
    m_nif->setValue(supplier.nif);
    m_fechAlt->setValue(formatDate(supplier.fechAlt));
    m_direcc->setValue(supplier.direcc);
    m_pobl->setValue(supplier.pobl);
    m_cpost->setValue(supplier.cpost);
    m_prov->setValue(supplier.prov);
    m_tel1->setValue(supplier.tel1);
    m_tel2->setValue(supplier.tel2);
    m_fax->setValue(supplier.fax);
    m_email->setValue(supplier.email);
    m_web->setValue(supplier.web);
    m_obs->setValue(supplier.obs);
    m_cuenta->setValue(supplier.cuenta);
    m_bic->setValue(supplier.bic);
    m_pagnombre->setValue(supplier.pagnombre);
    m_type->selectKey(supplier.type.value());
    // A stored country that the list lacks must survive a modification.
    if (!supplier.pais.isEmpty() && m_pais->findText(supplier.pais) < 0)
        m_pais->addItem(supplier.pais);
    m_pais->selectName(supplier.pais);
}

void FrmProveedor::refreshForm()
{
    setEditable({m_nomb, m_nif, m_direcc, m_pobl, m_cpost, m_tel1, m_tel2, m_fax, m_cuenta, m_bic},
                isEditing());
    m_email->setReadOnly(!isEditing());
    m_web->setReadOnly(!isEditing());
    m_obs->setEditable(isEditing());
    m_type->setEnabled(isEditing());
    m_pais->setEnabled(isEditing());
    m_banco->setEnabled(isEditing() || m_supplier.bank);
    m_formaDePago->setEnabled(isEditing() || !m_supplier.pagnombre.isEmpty());
    m_imprimir->setEnabled(isMaintaining());
}

void FrmProveedor::search()
{
    if (mode() == Mode::Pick)
        done(BackToSearch);
    else if (const std::optional<SupplierCode> found = searchSupplier(context(), this))
        settleOn(found->value());
}

bool FrmProveedor::validate()
{
    return require(!m_nomb->isBlank(), m_nomb, "Introduzca el nombre del proveedor")
           && require(!m_nif->isBlank(), m_nif, "Introduzca el N.I.F. del proveedor")
           && require(m_type->key() != 0, m_type, "Introduzca el tipo de proveedor")
           && require(!m_tel1->isBlank(), m_tel1, "Introduzca el teléfono del proveedor");
}

int FrmProveedor::save()
{
    const Supplier supplier{.code = m_supplier.code,
                            .nomb = m_nomb->value(),
                            .nif = m_nif->value(),
                            .type = SupplierTypeCode(m_type->key()),
                            .direcc = m_direcc->value(),
                            .pobl = m_pobl->value(),
                            .cpost = m_cpost->value(),
                            .prov = m_prov->value(),
                            .pais = m_pais->currentText(),
                            .tel1 = m_tel1->value(),
                            .tel2 = m_tel2->value(),
                            .fax = m_fax->value(),
                            .email = m_email->value(),
                            .web = m_web->value(),
                            .obs = m_obs->value(),
                            .fechAlt = m_supplier.fechAlt,
                            .cuenta = m_cuenta->value(),
                            .bic = m_bic->value(),
                            .bank = m_supplier.bank,
                            .paymentForm = m_supplier.paymentForm};
    return saveSupplier(store(), supplier).value();
}

void FrmProveedor::openLink(const TextBox* box)
{
    if (isEditing())
        return;
    focusNuevo();
    if (!box->isBlank())
        tarvelo::openLink(context().desktop, this,
                          box == m_email ? mailLink(box->value()) : webLink(box->value()));
}

void FrmProveedor::banco()
{
    if (!isEditing()) {
        viewBank(context(), this, m_supplier.bank);
        focusNuevo();
    } else if (const std::optional<BankCode> picked = pickBank(context(), this)) {
        m_supplier.bank = *picked;
        m_cuenta->setFocus();
    }
}

void FrmProveedor::formaDePago()
{
    if (!isEditing()) {
        viewPaymentForm(context(), this, m_supplier.paymentForm);
        focusNuevo();
    } else if (const std::optional<PaymentFormCode> picked = pickPaymentForm(context(), this)) {
        const auto form = readName(store(), PaymentFormFile, NameCode(picked->value()));
        m_supplier.paymentForm = *picked;
        m_pagnombre->setValue(form ? form->name : QString());
        focusGuardar();
    }
}

void FrmProveedor::imprimir()
{
    settleOn(m_supplier.code.value());
    if (m_supplier.code)
        printSupplierSheet(context(), this, m_supplier);
}

} // namespace

void maintainSuppliers(Context& context, QWidget* parent)
{
    FrmProveedor(context, parent).maintain();
}

std::optional<SupplierCode> pickSupplier(Context& context, QWidget* parent)
{
    while (true) {
        if (const std::optional<SupplierCode> found = searchSupplier(context, parent))
            return found;
        FrmProveedor screen(context, parent);
        const std::optional<SupplierCode> created = screen.pick<SupplierCode>();
        if (screen.result() != FrmProveedor::BackToSearch)
            return created;
    }
}

void viewSupplier(Context& context, QWidget* parent, SupplierCode code)
{
    FrmProveedor(context, parent).view(code);
}

} // namespace tarvelo
