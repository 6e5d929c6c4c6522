#pragma once

#include "pos/sale.h"
#include "stock/line_store.h"

#include <QDateTime>

// Each write is one transaction over header, lines and stock, and joins the caller's if there is one.

namespace tarvelo {

/// Nothing when there is no such sale or it was deleted.
std::optional<Sale> readSale(Store& store, SaleNumber number);

/// Stores the sale, posts its stock and returns it as stored. One that was never saved, or that has been
/// deleted meanwhile, takes the next number.
///
/// It overwrites what another workstation saved since the sale was read, but refuses where that would
/// lose a payment or leave lines outside the totals.
Sale saveSale(Store& store, Sale sale);

/// Who alters the record of a stored sale, and when.
struct Author {
    EmployeeCode employee;
    QDateTime when;
};

/// Copies a sale into RECTIFICACIONES and marks it as rewritten. Call it first in the transaction that
/// reduces its amounts.
void recordRewrite(Store& store, SaleNumber number, const Author& author, Percent reduction);

/// Whether deleting a sale that was neither collected nor rewritten leaves a record too.
enum class RecordPending { No, Yes };

/// Deletes a sale with its lines, after copying it into RECTIFICACIONES. Returns whether stock moved.
bool deleteSale(Store& store, SaleNumber number, const Author& author, Restock restock = Restock::Yes,
                RecordPending recordPending = RecordPending::No);

} // namespace tarvelo
