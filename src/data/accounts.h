#pragma once

#include "core/rights.h"
#include "data/store.h"

namespace tarvelo {

inline constexpr int EmployeeNameLength = 15;
inline constexpr int PasswordLength = 10;

/// A salted Argon2id hash of the password in capitals and without surrounding blanks.
QString hashPassword(const QString& password);
bool verifyPassword(const QString& hash, const QString& password);

/// Logs in the employee of that exact name and password; the lowest code wins among namesakes.
/// One whose type is gone gets no rights.
std::optional<Login> logIn(Store& store, const QString& name, const QString& password);

/// PER1 to PER54 of a row of USUARIOS.
Rights readRights(const Row& row);
Fields rightFields(const Rights& rights);

} // namespace tarvelo
