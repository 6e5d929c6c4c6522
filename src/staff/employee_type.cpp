/*
 * Loads and saves employee types, whose rights are stored in the same USUARIOS row as the name,
 * and works out how a tick spreads through the tree of rights. That tree is read from the parent
 * links in rightsTable(): childrenOf scans them to go down, infoOf looks them up to climb.
 */
#include "staff/employee_type.h"

#include "data/accounts.h"

namespace tarvelo {
namespace {

EmployeeType employeeTypeOf(const Row& row)
{
    return {EmployeeTypeCode(row.integer("COD_USU")), row.text("TIPO"), readRights(row)};
}

void setBranch(Rights& rights, Right top, bool granted)
{
    rights.set(top, granted);
    for (const Right child : childrenOf(top))
        setBranch(rights, child, granted);
}

} // namespace

std::optional<EmployeeType> readEmployeeType(Store& store, EmployeeTypeCode code)
{
    return store.row("SELECT * FROM USUARIOS WHERE COD_USU = ? AND NOT DELETED", {code}, employeeTypeOf);
}

std::vector<EmployeeType> findEmployeeTypes(Store& store, const QString& prefix)
{
    return store.rows("SELECT * FROM USUARIOS WHERE starts_with(TIPO, ?) AND NOT DELETED"
                      " ORDER BY TIPO COLLATE SPANISH, COD_USU",
                      {prefix}, employeeTypeOf);
}

EmployeeTypeCode saveEmployeeType(Store& store, const EmployeeType& type)
{
    Fields fields = rightFields(type.rights);
    fields.push_back({"TIPO", type.tipo});
    return EmployeeTypeCode(saveRow(store, EmployeeTypeTable, type.code.value(), fields));
}

const RightInfo& infoOf(Right right)
{
    // The table must follow the numbering of Right, starting at 1: the right numbered 5 is found
    // at index 4.
    return rightsTable()[size_t(right) - 1];
}

std::vector<Right> childrenOf(Right parent)
{
    std::vector<Right> children;
    for (const RightInfo& info : rightsTable()) {
        if (info.parent == parent)
            children.push_back(info.right);
    }
    return children;
}

Rights withRight(Rights rights, Right right, bool granted)
{
    // Must come before the climb, which would otherwise find this right still ticked under its
    // parent and stop there. With B and C ticked under A, unticking B leaves A granted because of
    // C; unticking C as well withdraws A.
    setBranch(rights, right, granted);
    for (Right above = infoOf(right).parent; above != Right::None; above = infoOf(above).parent) {
        // Unticking climbs only while a level is left with nothing ticked, and leaves the rest as it was.
        if (!granted
            && std::ranges::any_of(childrenOf(above), [&](Right child) { return rights.has(child); }))
            break;
        rights.set(above, granted);
    }
    return rights;
}

} // namespace tarvelo
