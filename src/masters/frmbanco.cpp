#include "masters/frmbanco.h"

#include "masters/bank.h"
#include "masters/listed_record_screen.h"
#include "ui/choice_panel.h"

namespace tarvelo {
namespace {

class FrmBanco : public ListedRecordScreen<Bank> {
public:
    FrmBanco(Context& context, QWidget* parent)
        : ListedRecordScreen(
            context, parent,
            {.name = "frmbanco",
             .heading = "DATOS DEL BANCO",
             .table = BankTable,
             .modifyWarning = "SI MODIFICA EL BANCO AFECTARA A LOS PROVEEDORES CON DICHO BANCO",
             .deleteQuestion = "¿Está seguro que desea eliminar el Banco seleccionado?",
             .nothingSelected = "Seleccione el Banco que desee eliminar"},
            {{"Nombre", &Bank::nombre},
             {"Población", &Bank::poblacion},
             {"1º Teléfono", &Bank::telefono1, 200}})
    {
        linkProvince(m_postal, m_provincia);
        QLayout* fields = vbox(
            {evenRow({field("Nombre :", m_nombre), field("Dirección :", m_direccion)}),
             hbox({grow(field("Población :", m_poblacion)),
                   grow(hbox({field("C.Postal :", m_postal), grow(field("Provincia :", m_provincia))}))}),
             hbox({grow(evenRow({field("1º Teléfono :", m_telefono1), field("2º Teléfono :", m_telefono2)})),
                   grow(field("Gerente :", m_gerente))})});
        setForm(vbox({card(fields), grow(list())}));
    }

private:
    std::optional<Bank> read(BankCode code) override { return readBank(store(), code); }
    std::vector<Bank> find(const QString& text) override { return findBanks(store(), *m_criterion, text); }
    QWidget* firstBox() const override { return m_nombre; }
    bool mayCreate() const override { return mode() != Mode::Pick || context().login.may(Right::Bancos); }

    bool chooseCriterion() override
    {
        m_criterion = choose<BankCriterion>(this, {"frmbusbanco", "BUSQUEDA DE BANCOS"},
                                            {{{"&NOMBRE", "bank"}, BankCriterion::Nombre},
                                             {{"1º &TELEFONO", "telephone"}, BankCriterion::Telefono}});
        return m_criterion.has_value();
    }

    void display(const Bank& bank) override
    {
        m_nombre->setValue(bank.nombre);
        m_direccion->setValue(bank.direccion);
        m_poblacion->setValue(bank.poblacion);
        m_postal->setValue(bank.postal);
        m_provincia->setValue(bank.provincia);
        m_telefono1->setValue(bank.telefono1);
        m_telefono2->setValue(bank.telefono2);
        m_gerente->setValue(bank.gerente);
    }

    void refreshFields() override
    {
        setEditable({m_nombre, m_direccion, m_poblacion, m_postal, m_telefono1, m_telefono2, m_gerente},
                    isEditing());
    }

    bool validate() override
    {
        return require(!m_nombre->isBlank(), m_nombre, "Introduzca el nombre del banco")
               && require(!m_telefono1->isBlank(), m_telefono1, "Introduzca el 1º Teléfono del banco");
    }

    int save() override
    {
        const Bank bank{.code = record().code,
                        .nombre = m_nombre->value(),
                        .direccion = m_direccion->value(),
                        .poblacion = m_poblacion->value(),
                        .postal = m_postal->value(),
                        .provincia = m_provincia->value(),
                        .telefono1 = m_telefono1->value(),
                        .telefono2 = m_telefono2->value(),
                        .gerente = m_gerente->value()};
        return saveBank(store(), bank).value();
    }

    std::optional<BankCriterion> m_criterion;
    TextBox* m_nombre = new TextBox(25);
    TextBox* m_direccion = new TextBox(30);
    TextBox* m_poblacion = new TextBox(25);
    TextBox* m_postal = new TextBox(5, TextBox::Digits);
    TextBox* m_provincia = new TextBox(25);
    TextBox* m_telefono1 = new TextBox(10, TextBox::Digits);
    TextBox* m_telefono2 = new TextBox(10, TextBox::Digits);
    TextBox* m_gerente = new TextBox(15);
};

} // namespace

void maintainBanks(Context& context, QWidget* parent)
{
    FrmBanco(context, parent).maintain();
}

std::optional<BankCode> pickBank(Context& context, QWidget* parent)
{
    return FrmBanco(context, parent).pick<BankCode>();
}

void viewBank(Context& context, QWidget* parent, BankCode code)
{
    FrmBanco(context, parent).view(code);
}

} // namespace tarvelo
