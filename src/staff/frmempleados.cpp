/*
 * Lets a user search, create, edit, delete and pick employees on top of ListedRecordScreen. A
 * criterion is chosen for the search, and it decides how find matches, whether the search box is
 * masked and whether an edit is passed on at once or after a pause. display copies a record into
 * the boxes; save builds a new one from them, but takes the code and fecAlt from the loaded record
 * and the type from m_type. Employee types are picked or viewed on their own screen.
 */
#include "staff/frmempleados.h"

#include "data/accounts.h"
#include "masters/listed_record_screen.h"
#include "staff/employee.h"
#include "staff/employee_type.h"
#include "staff/frmusuarios.h"
#include "ui/choice_panel.h"
#include "ui/controls.h"

#include <QHeaderView>
#include <QTimer>

namespace tarvelo {
namespace {

constexpr Timeout TypingPause = 400ms;

/// A masked box. A stored password is unknown, so a fixed row of marks stands for it until the first edit.
class PasswordBox : public TextBox {
public:
    PasswordBox() : TextBox(PasswordLength)
    {
        setEchoMode(Password);
        // textEdited is emitted for the user's edits and not for setText, so neither showStored
        // nor the handler's own call sets it off. Deleting one of the eight marks removes the
        // other seven too, leaving an empty box.
        connect(this, &QLineEdit::textEdited, this, [this](QString typed) {
            if (typed.contains(Mark))
                setText(typed.remove(Mark));
        });
    }

    void showStored(bool stored) { setText(QString(stored ? 8 : 0, Mark)); }
    /// Nothing while the box stands for the stored password.
    std::optional<QString> typed() const
    {
        // Without a value, saveEmployee leaves the stored password alone. An edited box returns
        // its text even when that is empty, and validate is what refuses a blank one.
        return text().contains(Mark) ? std::nullopt : std::optional(value());
    }

private:
    /// On no keyboard, so it is never taken for something typed.
    static constexpr QChar Mark = QChar::ReplacementCharacter;
};

class FrmEmpleados : public ListedRecordScreen<Employee> {
public:
    FrmEmpleados(Context& context, QWidget* parent);

private:
    std::optional<Employee> read(EmployeeCode code) override { return readEmployee(store(), code); }
    std::vector<Employee> find(const QString& text) override
    {
        // Relies on chooseCriterion having set a criterion, since dereferencing an empty optional
        // is undefined.
        return findEmployees(store(), *m_criterion, text);
    }
    void loadNew() override { setRecord({.fecAlt = context().desktop.today()}); }
    QWidget* firstBox() const override { return m_nombre; }
    bool mayCreate() const override { return mode() != Mode::Pick; }
    void remove() override { deleteEmployee(store(), record().code); }

    bool chooseCriterion() override;
    void searchEdited() override;
    void display(const Employee& employee) override;
    void refreshFields() override;
    bool validate() override;
    int save() override;
    bool mayDelete() override;

    void tipoEmpleado();
    void foto();

    std::optional<EmployeeCriterion> m_criterion;
    // The code behind the name shown in m_tipo. This is what gets saved, so the two must change
    // together.
    EmployeeTypeCode m_type;
    QTimer* m_pause = new QTimer(this);

    TextBox* m_nombre = new TextBox(EmployeeNameLength);
    PasswordBox* m_clave = new PasswordBox;
    TextBox* m_tipo = new TextBox(20);
    TextBox* m_telefono = new TextBox(10, TextBox::Digits);
    TextBox* m_fecAlt = new TextBox(10);
    PictureBox* m_foto = new PictureBox("FOTO", "56mm X 56mm");
    Button* m_tipoEmpleado =
        button({.icon = "person-badge", .tooltip = "TIPO EMPLEADO"}, [this] { tipoEmpleado(); });
};

FrmEmpleados::FrmEmpleados(Context& context, QWidget* parent)
    : ListedRecordScreen(context, parent,
                         {.name = "frmempleados",
                          .heading = "DATOS DEL EMPLEADO",
                          .table = EmployeeTable,
                          .deleteQuestion = "¿Está seguro que desea eliminar el Empleado seleccionado?",
                          .nothingSelected = "Seleccione el Empleado que desee eliminar"},
                         {{"Nombre", &Employee::nombre},
                          {"Tipo de Empleado", &Employee::tipo},
                          {"Télefono de Contacto", &Employee::telefono, 200}})
{
    m_pause->setSingleShot(true);
    m_pause->setInterval(TypingPause);
    // The base version is named explicitly: the override would see the password criterion and
    // start the pause again, so the search would never run.
    on(m_pause, &QTimer::timeout, [this] { ListedRecordScreen::searchEdited(); });
    on(m_foto, &PictureBox::clicked, [this] { foto(); });
    // Filled from the record or the type screen, not typed, which is why save does not read these
    // boxes.
    setEditable({m_tipo, m_fecAlt}, false);
    m_foto->setFixedSize(208, 208);

    QLayout* fields = vbox({evenRow({field("Nombre :", m_nombre), field("Clave :", m_clave)}),
                            hbox({grow(field("Tipo de Empleado :", m_tipo)), besideField(m_tipoEmpleado)}),
                            evenRow({field("Teléfono :", m_telefono), field("Fecha Alta :", m_fecAlt)})});
    setForm(vbox({card(hbox({grow(fields), m_foto}, theme::Margin)), grow(list())}));
}

bool FrmEmpleados::chooseCriterion()
{
    m_criterion = choose<EmployeeCriterion>(this, {"frmbusdepen", "BUSQUEDA DE EMPLEADOS"},
                                            {{{"&NOMBRE", "person"}, EmployeeCriterion::Nombre},
                                             {{"&CLAVE", "key"}, EmployeeCriterion::Clave},
                                             {{"&TIPO", "person-badge"}, EmployeeCriterion::Tipo}});
    // Set at every choice because one box serves all three criteria; it would otherwise stay
    // masked for a search by name after one by password.
    list()->box()->setEchoMode(m_criterion == EmployeeCriterion::Clave ? QLineEdit::Password
                                                                       : QLineEdit::Normal);
    return m_criterion.has_value();
}

void FrmEmpleados::searchEdited()
{
    // Starting a running timer restarts it: keys at 0, 200 and 500 ms cause a single search at 900
    // ms, not one round of hash checks per key.
    if (m_criterion == EmployeeCriterion::Clave)
        m_pause->start();
    else
        ListedRecordScreen::searchEdited();
}

void FrmEmpleados::display(const Employee& employee)
{
    m_type = employee.type;
    m_nombre->setValue(employee.nombre);
    // A code that tests false means there is no stored password: the box starts empty, and
    // validate insists on one.
    m_clave->showStored(bool(employee.code));
    m_tipo->setValue(employee.tipo);
    m_telefono->setValue(employee.telefono);
    m_fecAlt->setValue(formatDate(employee.fecAlt));
    m_foto->setPath(employee.foto);
}

void FrmEmpleados::refreshFields()
{
    setEditable({m_nombre, m_clave, m_telefono}, isEditing());
    m_foto->setEnabled(isEditing());
    // On a record that is shown but not being edited, the button views the type instead of picking
    // one.
    m_tipoEmpleado->setEnabled(isEditing() || state() == State::Shown);
    list()->table()->horizontalHeader()->setHidden(mode() == Mode::CreateOne);
    // The pending pause has to be stopped as well, or its search could still run up to 400 ms
    // later, in the new state.
    if (m_criterion == EmployeeCriterion::Clave) {
        // A search by password ends at every change of state, and must leave nothing in the box.
        m_pause->stop();
        list()->box()->setText({});
    }
}

bool FrmEmpleados::validate()
{
    // The first check that fails ends the chain. The row of marks does not count as blank, so an
    // unchanged password passes.
    return require(!m_nombre->isBlank(), m_nombre, "Introduzca el nombre del empleado")
           && require(!m_clave->isBlank(), m_clave, "Introduzca la clave del empleado")
           && require(!m_tipo->isBlank(), m_tipoEmpleado, "Introduzca el tipo de empleado");
}

int FrmEmpleados::save()
{
    // The type's name is left out because only its code is stored; the name comes back through the
    // join when the employee is read.
    const Employee employee{.code = record().code,
                            .nombre = m_nombre->value(),
                            .telefono = m_telefono->value(),
                            .type = m_type,
                            .foto = m_foto->path(),
                            .fecAlt = record().fecAlt};
    return saveEmployee(store(), employee, m_clave->typed()).value();
}

bool FrmEmpleados::mayDelete()
{
    // Gives the refusal as a warning. deleteEmployee repeats the test inside its transaction,
    // because another workstation may delete someone in between.
    const bool last = isLastEmployee(store(), record().code);
    if (last)
        warn(this, LastEmployeeRefusal);
    return !last;
}

void FrmEmpleados::tipoEmpleado()
{
    if (!isEditing()) {
        viewEmployeeType(context(), this, m_type);
        focusNuevo();
    } else if (const std::optional<EmployeeTypeCode> picked = pickEmployeeType(context(), this)) {
        // If the picked type can no longer be read, the name becomes empty and validate then
        // refuses to save. When nothing is picked, the boxes and m_type stay as they were.
        m_tipo->setValue(readEmployeeType(store(), *picked).value_or(EmployeeType()).tipo);
        m_type = *picked;
        m_telefono->setFocus();
    }
}

void FrmEmpleados::foto()
{
    m_foto->choose(context().desktop, m_foto->folder());
}

} // namespace

void maintainEmployees(Context& context, QWidget* parent, SetupMode mode)
{
    FrmEmpleados screen(context, parent);
    if (mode == SetupMode::FirstRun)
        screen.createOne();
    else
        screen.maintain();
}

std::optional<EmployeeCode> pickEmployee(Context& context, QWidget* parent)
{
    return FrmEmpleados(context, parent).pick<EmployeeCode>();
}

} // namespace tarvelo
