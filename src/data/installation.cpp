#include "data/installation.h"

namespace tarvelo {

Installation::Installation(const QString& folder) : m_folder(QDir(folder).absolutePath()) {}

QString Installation::path(const QString& name) const
{
    return QDir(m_folder).filePath(name);
}

} // namespace tarvelo
