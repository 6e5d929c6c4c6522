#pragma once

#include <QString>

namespace tarvelo {

/// Copies the folder's files and subfolders into `to`, replacing the files there of the same names. Throws a
/// `Failure` when a file cannot be copied.
void copyFolder(const QString& from, const QString& to);

} // namespace tarvelo
