#pragma once

#include "core/article_kind.h"
#include "data/store.h"

namespace tarvelo {

/// The one record of a size table: a label per slot, and for footwear a US label too.
struct SizeTable {
    QStringList labels;
    QStringList usLabels;

    friend bool operator==(const SizeTable&, const SizeTable&) = default;
};

SizeTable readSizeTable(Store& store, Kind kind, Gender gender);

/// Stores `edited`, whose labels are not checked in any way. Throws a Failure when another workstation
/// has changed the table since it was read as `read`.
void saveSizeTable(Store& store, Kind kind, Gender gender, const SizeTable& read, const SizeTable& edited);

} // namespace tarvelo
