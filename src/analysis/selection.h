#pragma once

#include "core/codes.h"
#include "core/dates.h"

#include <optional>

namespace tarvelo {

/// Which documents an analysis takes. Without valid dates it takes none.
struct Selection {
    DateRange dates;
    /// The stored name of a payment form or, for transfers, of a shop. Nothing stands for "TODAS".
    std::optional<QString> name;
    /// The salesperson, for sales only. 0 stands for everyone.
    EmployeeCode employee;
};

} // namespace tarvelo
