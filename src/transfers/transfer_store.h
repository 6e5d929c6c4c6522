#pragma once

#include "data/store.h"
#include "transfers/transfer.h"

// Each write is one transaction: number, header, lines and stock change together or not at all.

namespace tarvelo {

/// Nothing when there is no such transfer or it was deleted.
std::optional<Transfer> readTransfer(Store& store, TransferNumber number);

/// The shop that a name in the shop box stands for: the chosen one while the name is its own, or else the
/// first of that name. 0 when there is none.
ShopCode shopNamed(Store& store, const QString& name, ShopCode chosen);

/// Numbers a new transfer, stamps its shop's name on the lines and posts them.
TransferNumber saveTransfer(Store& store, Transfer transfer);

/// Deletes a transfer and undoes what it had posted. Returns whether stock moved.
bool borrar(Store& store, TransferNumber number);

/// Stores the return of a whole transfer, as it is stored now, and gives the return's number.
TransferNumber devolvert(Store& store, TransferNumber number, const QDateTime& now);
/// The same for some of its units; `returned` are the mirrored lines.
TransferNumber devolverp(Store& store, TransferNumber number, const Lines& returned, const QDateTime& now);

} // namespace tarvelo
