#pragma once

#include "masters/master_table.h"

namespace tarvelo {

inline constexpr MasterTable VatTable{"IVAS", "CODIVA"};

using VatCode = Code<struct VatTag>;

/// A VAT rate as its screen keeps it. Everything else refers to a rate by its name, never by its code.
struct VatRecord {
    VatCode code;
    QString nombre;
    Percent valor;
};

std::optional<VatRecord> readVatRecord(Store& store, VatCode code);
/// The rates whose name begins with `prefix`, by name.
std::vector<VatRecord> findVatRecords(Store& store, const QString& prefix);
VatCode saveVatRecord(Store& store, const VatRecord& rate);

/// Whether a stored purchase carries the rate's name and value.
bool isVatInUse(Store& store, const VatRecord& rate);
/// The name of the AdvisoryLock that is held while the rate is being changed.
QString vatLockName(VatCode code);

} // namespace tarvelo
