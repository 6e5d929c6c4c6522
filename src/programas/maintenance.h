#pragma once

#include "data/store.h"

namespace tarvelo {

/// Packs the tables: removes for good the rows that are marked as deleted. Does nothing while another
/// workstation is connected.
void regenerar(Store& store);

/// Copies the logo, the settings and the database into a folder named after the day, inside `folder`.
/// While another workstation holds a database, it waits as the store does, through `waiting` and `over`.
/// Throws a Failure that names the folder and why (missing, not writable, full, or the system's word), or
/// WaitAbandoned when the wait is given up, and then leaves the databases of an earlier copy as they were
/// and takes away all that it had made.
void backup(const Installation& installation, const QString& folder, QDate day,
            BusyWait::Handler waiting = {}, BusyWait::Over over = {});

} // namespace tarvelo
