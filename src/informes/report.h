#pragma once

#include "desktop/print_job.h"
#include "informes/report_data.h"

namespace tarvelo {

/// Lays the data out on pages. A page is painted only when it is asked for, so the first page of a long
/// listing shows at once. Besides the data, the layout sees its own "values", PAGE and PAGES.
PrintJob layOut(ReportLayout layout, ReportData data);

} // namespace tarvelo
