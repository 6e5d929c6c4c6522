#pragma once

#include "stock/line.h"
#include "stock/posting.h"

#include <variant>

// The stored lines of sales and transfers, always in step with the stock. Each write is one transaction
// that joins the caller's, in which the caller takes the number and writes the header.

namespace tarvelo {

using DocumentNumber = std::variant<SaleNumber, TransferNumber>;

/// In the order of their entry.
Lines readLines(Store& store, DocumentNumber document);

/// Stores the lines, purges those marked for removal, and moves the stock by the difference from what the
/// stored rows had posted. Read the lines again before saving them once more: new ones get their keys here.
///
/// When another workstation has saved the document meanwhile, the lines that it added are kept and those
/// that it purged are stored anew. Returns whether stock moved.
bool conceptos(Store& store, DocumentNumber document, const Lines& lines);

enum class Restock { Yes, No };

/// Deletes all the lines and, unless told not to, undoes what they had posted. Returns whether stock moved.
bool deleteLines(Store& store, DocumentNumber document, Restock restock = Restock::Yes);

} // namespace tarvelo
