#pragma once

#include "data/store.h"
#include "informes/report_data.h"
#include "pos/sale.h"

// What the ticket, gift-ticket and voucher layouts are printed over. `seasonDay` decides the greeting.

namespace tarvelo {

ReportData ticketData(Store& store, const Sale& sale, QDate seasonDay);
ReportData voucherData(Store& store, Money amount, QDate today);

} // namespace tarvelo
