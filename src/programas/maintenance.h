#pragma once

#include "data/store.h"

namespace tarvelo {

/// Packs the tables: removes for good the rows that are marked as deleted. Does nothing while another
/// workstation is connected.
void regenerar(Store& store);

/// Copies the logo, the settings and the database into a folder named after the day, inside `folder`.
/// Throws a Failure that names the folder and why (missing, not writable, full, or the system's word), and
/// then leaves the databases of an earlier copy as they were.
void backup(const Installation& installation, const QString& folder, QDate day);

} // namespace tarvelo
