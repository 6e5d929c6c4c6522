/*
 * Builds one report row per employee from a search by empty name, which matches everyone and
 * returns them already sorted. The number of rows is added as a figure before the report is moved
 * into the printing call.
 */
#include "staff/employee_list.h"

#include "core/dates.h"
#include "informes/printing.h"
#include "staff/employee.h"

namespace tarvelo {

void printEmployeeList(Context& context, QWidget* parent)
{
    ReportData data;
    for (const Employee& employee : findEmployees(context.store, EmployeeCriterion::Nombre, {})) {
        data.rows.push_back({{"NOMBRE", employee.nombre},
                             {"TIPO", employee.tipo},
                             {"TELEFONO", employee.telefono},
                             {"FEC_ALT", formatDate(employee.fecAlt)}});
    }
    data.addFigure("Empleados", QString::number(data.rows.size()));
    printListing(context, parent, "ldependientes", std::move(data));
}

} // namespace tarvelo
