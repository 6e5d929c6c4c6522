#pragma once

#include "data/settings.h"

// Each function writes the columns of one screen and leaves the rest of the record alone.

namespace tarvelo {

void savePrinters(Store& store, const Printers& printers);
void saveMinimumStock(Store& store, int units);
void savePriceTier(Store& store, PriceTier tier);
/// Stores it with a separator at its end.
void saveBackupFolder(Store& store, const QString& folder);
void saveBackupAtExit(Store& store, bool on);
void saveMainWorkstation(Store& store, const QString& identity);

/// All but IVAV.
void saveEmpresa(Store& store, const Empresa& company);
/// The till's choices and footers, not the label settings.
void saveTillSettings(Store& store, const Tpv& settings);

} // namespace tarvelo
