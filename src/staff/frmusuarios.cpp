/*
 * Maintains employee types with a search list, a name box and a tree of rights, on top of
 * ListedRecordScreen. display loads a type into the box and the tree, and save reads both back
 * under the code of the loaded record. The same screen is opened to maintain, to pick or to view,
 * and the mode has a say in whether a type may be created.
 */
#include "staff/frmusuarios.h"

#include "masters/listed_record_screen.h"
#include "staff/employee_type.h"
#include "staff/rights_tree.h"

namespace tarvelo {
namespace {

class FrmUsuarios : public ListedRecordScreen<EmployeeType> {
public:
    FrmUsuarios(Context& context, QWidget* parent)
        : ListedRecordScreen(
            context, parent,
            {.name = "frmusuarios",
             .heading = "CONFIGURAR TIPO DE EMPLEADOS",
             .table = EmployeeTypeTable,
             .modifyWarning = "SI MODIFICA EL TIPO DE EMPLEADO AFECTARA A LOS EMPLEADOS CON DICHO TIPO",
             .deleteQuestion = "¿Está seguro que desea eliminar el Tipo de Empleado seleccionado?",
             .nothingSelected = "Seleccione el Tipo de Empleado que desee eliminar"},
            {{"Tipo de Empleados", &EmployeeType::tipo}}, "DATO A BUSCAR :")
    {
        // Type names are at most 20 characters: the list gives way to the rights tree down to that.
        list()->setMaximumWidth(256);
        // Measured as 20 capital Ns in the table's own font plus two gaps, so this lower limit
        // follows the font while the upper one is fixed.
        list()->setMinimumWidth(list()->table()->fontMetrics().horizontalAdvance(QString(20, u'N'))
                                + 2 * theme::Gap);
        QWidget* name = card(hbox({inlineField("Tipo de Empleado :", m_tipo)}));
        setForm(hbox({list(), grow(vbox({name, grow(m_tree)}))}));
    }

private:
    std::optional<EmployeeType> read(EmployeeTypeCode code) override
    {
        return readEmployeeType(store(), code);
    }
    std::vector<EmployeeType> find(const QString& text) override { return findEmployeeTypes(store(), text); }
    QWidget* firstBox() const override { return m_tipo; }
    bool validate() override { return require(!m_tipo->isBlank(), m_tipo, "Introduzca el tipo de empleado"); }

    void display(const EmployeeType& type) override
    {
        m_tipo->setValue(type.tipo);
        m_tree->setRights(type.rights);
    }

    void refreshFields() override
    {
        // Outside a search the list is hidden, which leaves its width to the name and the tree.
        list()->setVisible(state() == State::Searching);
        m_tipo->setEnabled(isEditing());
        m_tree->setEditable(isEditing());
    }

    int save() override
    {
        // The tree has already spread each tick to the rights above and below it, so its rights
        // are saved as they stand.
        return saveEmployeeType(store(), {record().code, m_tipo->value(), m_tree->rights()}).value();
    }

    bool mayCreate() const override
    {
        // A user without this right can still pick an existing type but not create one. In the
        // other modes no right is checked here.
        return mode() != Mode::Pick || context().login.may(Right::TiposDeEmpleado);
    }

    bool mayDelete() override
    {
        // The test is on the code, so this type stays protected from deletion here even after it
        // is renamed.
        const bool first = record().code == FirstEmployeeType;
        if (first)
            warn(this, "El Tipo de Empleado seleccionado no se puede eliminar");
        return !first;
    }

    TextBox* m_tipo = new TextBox(20);
    RightsTree* m_tree = new RightsTree;
};

} // namespace

void maintainEmployeeTypes(Context& context, QWidget* parent)
{
    FrmUsuarios(context, parent).maintain();
}

std::optional<EmployeeTypeCode> pickEmployeeType(Context& context, QWidget* parent)
{
    // The screen is a temporary that lasts until pick has returned, so no search text or unsaved
    // edit carries over to the next opening.
    return FrmUsuarios(context, parent).pick<EmployeeTypeCode>();
}

void viewEmployeeType(Context& context, QWidget* parent, EmployeeTypeCode code)
{
    FrmUsuarios(context, parent).view(code);
}

} // namespace tarvelo
