#include "support/folders.h"

#include "core/failure.h"

#include <QDir>
#include <QFile>

namespace tarvelo {

void copyFolder(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        throw Failure("Cannot make " + to);
    for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = QDir(to).filePath(entry.fileName());
        if (entry.isDir())
            copyFolder(entry.filePath(), target);
        else if ((QFile::exists(target) && !QFile::remove(target)) || !QFile::copy(entry.filePath(), target))
            throw Failure("Cannot copy " + entry.filePath());
    }
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void overwrite(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush())
        throw Failure("Cannot write " + path);
}

} // namespace tarvelo
