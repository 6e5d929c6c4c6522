#pragma once

#include "data/store.h"

namespace tarvelo {

/// A table whose rows are kept one at a time, under a key that the store gives.
struct MasterTable {
    const char* name;
    const char* key;
};

/// Inserts a row when `key` is 0, and otherwise writes over those fields of the row, whoever changed them
/// last. Returns the row's key. Throws when another workstation has deleted the row.
int saveRow(Store& store, const MasterTable& table, int key, const Fields& fields);

/// Whatever refers to the row keeps its key.
void deleteRow(Store& store, const MasterTable& table, int key);

} // namespace tarvelo
