#pragma once

#include "core/rights.h"
#include "masters/master_table.h"

namespace tarvelo {

inline constexpr MasterTable EmployeeTypeTable{"USUARIOS", "COD_USU"};

struct EmployeeType {
    EmployeeTypeCode code;
    QString tipo;
    Rights rights;
};

std::optional<EmployeeType> readEmployeeType(Store& store, EmployeeTypeCode code);
/// The types whose name begins with `prefix`, by name.
std::vector<EmployeeType> findEmployeeTypes(Store& store, const QString& prefix);
EmployeeTypeCode saveEmployeeType(Store& store, const EmployeeType& type);

const RightInfo& infoOf(Right right);
/// The rights directly under one; those of Right::None are the roots.
std::vector<Right> childrenOf(Right parent);

/// The rights after one is ticked or unticked. All below it follow it. Ticking grants every one above it;
/// unticking withdraws each one above it whose children are all withdrawn, up to the first that keeps one.
Rights withRight(Rights rights, Right right, bool granted);

} // namespace tarvelo
