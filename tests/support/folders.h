#pragma once

#include <QString>

namespace tarvelo {

/// Copies the folder's files and subfolders into `to`, replacing the files there of the same names. Throws a
/// `Failure` when a file cannot be copied.
void copyFolder(const QString& from, const QString& to);

/// The bytes of a file; none when it cannot be read.
QByteArray contentOf(const QString& path);
/// Replaces what the file holds. Throws a `Failure` when it cannot be written.
void overwrite(const QString& path, const QByteArray& content);

} // namespace tarvelo
