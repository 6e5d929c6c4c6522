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

/// One gender's table as the screen read it and as the user has left it.
struct SizeTableEdit {
    Gender gender;
    SizeTable read;
    SizeTable edited;
};

/// Stores the edited tables of a kind together, their labels unchecked, all or none. A table that another
/// workstation has changed since it was read keeps what that one stored; returns false when there was one.
bool saveSizeTables(Store& store, Kind kind, const std::vector<SizeTableEdit>& edits);

} // namespace tarvelo
