#pragma once

#include "informes/report_data.h"
#include "inventory/inventory.h"

namespace tarvelo {

/// Each kind has three layouts, from 1 for the narrowest filters to 3 for the widest. They are delivered
/// alike.
QString inventoryLayout(const ArticleFilter& filter);

/// `filters` states each filter in force.
ReportData inventoryReport(const Inventory& inventory, const QStringList& filters);

} // namespace tarvelo
