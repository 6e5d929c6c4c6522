/*
 * Reads, searches, saves and deletes employees in DEPENDIENTES, with the type name joined in from
 * USUARIOS. Both reads share one SELECT and employeeOf, which unscrambles the name; saving
 * scrambles it again and hashes a password if one is given. Searches filter and sort in memory,
 * and a deletion checks the last-employee rule within its own transaction.
 */
#include "staff/employee.h"

#include "core/text.h"
#include "data/accounts.h"

namespace tarvelo {
namespace {

// The test for deleted types sits in the join, so an employee whose type is gone still comes back,
// without a type name. The WHERE must stay last, since callers append a further condition or an
// ORDER BY.
constexpr QLatin1StringView Select("SELECT d.*, u.TIPO FROM DEPENDIENTES d"
                                   " LEFT JOIN USUARIOS u ON u.COD_USU = d.COD_TIP AND NOT u.DELETED"
                                   " WHERE NOT d.DELETED");

Employee employeeOf(const Row& row)
{
    return {.code = EmployeeCode(row.integer("COD_DEP")),
            .nombre = desencript(row.text("NOMBRE")),
            .telefono = row.text("TELEFONO"),
            .type = EmployeeTypeCode(row.integer("COD_TIP")),
            .foto = row.text("FOTO"),
            .fecAlt = row.date("FEC_ALT"),
            .tipo = row.text("TIPO")};
}

// Carries the hash beside the employee during a search, as Employee has no field for it.
struct Account {
    Employee employee;
    QString hash;

    bool matches(EmployeeCriterion criterion, const QString& text) const
    {
        // An empty text matches no password, yet as a prefix it matches every name and type.
        if (criterion == EmployeeCriterion::Clave)
            return !text.isEmpty() && verifyPassword(hash, text);
        return (criterion == EmployeeCriterion::Nombre ? employee.nombre : employee.tipo).startsWith(text);
    }
};

} // namespace

std::optional<Employee> readEmployee(Store& store, EmployeeCode code)
{
    return store.row(Select + " AND d.COD_DEP = ?", {code}, employeeOf);
}

std::vector<Employee> findEmployees(Store& store, EmployeeCriterion criterion, const QString& text)
{
    // The store can neither order scrambled names nor verify hashes, and a shop has few employees.
    const auto accounts = store.rows(Select + " ORDER BY d.COD_DEP", {}, [](const Row& row) {
        return Account{employeeOf(row), row.text("CLAVE")};
    });
    std::vector<Employee> found;
    for (const Account& account : accounts) {
        if (account.matches(criterion, text))
            found.push_back(account.employee);
    }
    // Rows arrive by code and the sort is stable, so equal names keep that order: Ana with code 3
    // stays before Ana with code 7.
    std::ranges::stable_sort(found, spanishLess, &Employee::nombre);
    return found;
}

EmployeeCode saveEmployee(Store& store, const Employee& employee, const std::optional<QString>& password)
{
    Fields fields{{"NOMBRE", encript1(employee.nombre)},
                  {"TELEFONO", employee.telefono},
                  {"COD_TIP", employee.type},
                  {"FOTO", employee.foto},
                  {"FEC_ALT", employee.fecAlt}};
    if (password)
        fields.push_back({"CLAVE", hashPassword(*password)});
    return EmployeeCode(saveRow(store, EmployeeTable, employee.code.value(), fields));
}

bool isLastEmployee(Store& store, EmployeeCode code)
{
    return store.number("SELECT count(*) FROM DEPENDIENTES WHERE COD_DEP <> ? AND NOT DELETED", {code}) == 0;
}

void deleteEmployee(Store& store, EmployeeCode code)
{
    // Two workstations may each be deleting one of the last two.
    Transaction transaction(store);
    if (isLastEmployee(store, code))
        throw Failure(LastEmployeeRefusal);
    deleteRow(store, EmployeeTable, code.value());
    transaction.commit();
}

} // namespace tarvelo
