#pragma once

#include "shell/contacts.h"
#include "ui/settings_screen.h"

// The shell's own screens. Each returns when its screen has closed.

namespace tarvelo {

void editCompany(Context& context, QWidget* parent, SetupMode mode);
void editTillSettings(Context& context, QWidget* parent, SetupMode mode);
void editPrinters(Context& context, QWidget* parent, SetupMode mode);
void editMinimumStock(Context& context, QWidget* parent, SetupMode mode);
void editPriceTier(Context& context, QWidget* parent);
void editBackup(Context& context, QWidget* parent);

/// The removal of the articles that have no stock.
void cleanUpStock(Context& context, QWidget* parent);

void showAbout(Context& context, QWidget* parent, const Contacts& contacts);
void showHelp(Context& context, QWidget* parent, const Contacts& contacts);

} // namespace tarvelo
