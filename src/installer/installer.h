#pragma once

#include "data/installation.h"

#include <QDate>

namespace tarvelo {

/// Makes the folder of a new shop: data, identity, layouts, logo, privacy notice and marker file.
/// Refuses a folder that already holds data. When it fails, it throws a Failure and leaves the folder as it
/// found it.
void install(const Installation& installation, const QString& adminPassword, QDate today);

/// The first account's password: TARVELO_CLAVE_INICIAL, or "ADMIN" when that is not set.
/// Throws a Failure when it could not be typed at the login.
QString initialPassword();

} // namespace tarvelo
