/*
 * Builds a shop's paths from one absolute root folder and reads its identity from a file under it.
 */
#include "data/installation.h"

#include <QUuid>

namespace tarvelo {

Installation::Installation(const QString& folder) : m_folder(QDir(folder).absolutePath()) {}

QString Installation::path(const QString& name) const
{
    return QDir(m_folder).filePath(name);
}

QString Installation::identity() const
{
    QFile file(identityFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Text that is no UUID reads as null, so such a file counts as no identity.
    const QUuid identity = QUuid::fromString(QString::fromLatin1(file.read(64)).trimmed());
    return identity.isNull() ? QString() : identity.toString(QUuid::WithoutBraces);
}

} // namespace tarvelo
