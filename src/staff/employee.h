#pragma once

#include "masters/master_table.h"

namespace tarvelo {

inline constexpr MasterTable EmployeeTable{"DEPENDIENTES", "COD_DEP"};

/// An employee, who is also a login account. The password can be replaced and verified, never read.
struct Employee {
    EmployeeCode code;
    /// In plain; it is stored scrambled.
    QString nombre;
    QString telefono;
    EmployeeTypeCode type;
    /// The path of the photo.
    QString foto;
    QDate fecAlt;
    /// The name of the type; empty when it is gone.
    QString tipo;
};

enum class EmployeeCriterion { Nombre, Clave, Tipo };

std::optional<Employee> readEmployee(Store& store, EmployeeCode code);
/// By name, the employees whose name or type name begins with `text`, or whose password is `text`.
/// That last search is slow: it verifies one hash per employee.
std::vector<Employee> findEmployees(Store& store, EmployeeCriterion criterion, const QString& text);
/// Without a password the stored one stays.
EmployeeCode saveEmployee(Store& store, const Employee& employee, const std::optional<QString>& password);

inline const QString LastEmployeeRefusal = "El Empleado seleccionado no se puede eliminar";
/// Whether nobody could log in without this employee.
bool isLastEmployee(Store& store, EmployeeCode code);
/// Throws for the last employee.
void deleteEmployee(Store& store, EmployeeCode code);

} // namespace tarvelo
