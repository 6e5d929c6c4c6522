#pragma once

#include <QString>

namespace tarvelo {

/// Writes a consistent copy of a database, which others may be using, to a new file. When it returns,
/// the copy is on the disk and has passed SQLite's check. Throws StoreError.
void writeSnapshot(const QString& database, const QString& copy);

} // namespace tarvelo
