#pragma once

#include "data/store.h"
#include "informes/report_data.h"
#include "transfers/transfer.h"

namespace tarvelo {

/// What the layout ltranspasos, the note that travels with the goods, is printed over.
ReportData transferReport(Store& store, const Transfer& transfer);

} // namespace tarvelo
