#pragma once

#include "data/busy_wait.h"

#include <QString>

namespace tarvelo {

/// Returns once no other workstation holds `database` against reading, waiting meanwhile through `wait`.
/// Throws StoreError, or WaitAbandoned when the wait is given up.
void waitForReading(const QString& database, BusyWait& wait);

/// Writes a consistent copy of a database, which others may be using, to a new file. While another
/// workstation holds the database, this waits through `wait`, before it has written anything. When it
/// returns, the copy is on the disk and has passed SQLite's check. Throws StoreError, or WaitAbandoned when
/// the wait is given up.
void writeSnapshot(const QString& database, const QString& copy, BusyWait& wait);

} // namespace tarvelo
