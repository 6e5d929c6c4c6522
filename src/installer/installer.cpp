#include "installer/installer.h"

#include "data/accounts.h"
#include "data/new_data.h"
#include "informes/report.h"
#include "ui/theme.h"

#include <QPainter>
#include <QUuid>

#include <ranges>

namespace tarvelo {
namespace {

void check(bool written, const QString& path)
{
    if (!written)
        throw Failure("No se puede escribir " + QDir::toNativeSeparators(path));
}

/// What making a shop adds to its folder. Unless kept, it is taken away again, newest first, so that a
/// shop that could not be made whole leaves the folder as it was: a folder that was not there goes with
/// all that it holds, and of the folders that were, only the files that were not there go.
class Additions {
public:
    Additions() = default;
    Q_DISABLE_COPY_MOVE(Additions)
    ~Additions()
    {
        if (m_kept)
            return;
        for (const QString& path : std::views::reverse(m_added)) {
            if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
                QDir(path).removeRecursively();
            else
                QFile::remove(path);
        }
    }

    void keep() { m_kept = true; }

    /// To be called before anything is written at `path`.
    void note(const QString& path)
    {
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
            m_added << path;
    }

    void makeFolder(const QString& path)
    {
        QStringList missing;
        for (QString folder = QDir(path).absolutePath(); !QFileInfo::exists(folder);) {
            missing.prepend(folder);
            const QString parent = QFileInfo(folder).path();
            if (parent == folder)
                break;
            folder = parent;
        }
        for (const QString& folder : missing)
            note(folder);
        if (!QDir().mkpath(path))
            throw Failure("No se puede crear la carpeta " + QDir::toNativeSeparators(path));
    }

    void writeFile(const QString& path, const QByteArray& content)
    {
        note(path);
        QFile file(path);
        check(file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush(), path);
    }

private:
    QStringList m_added;
    bool m_kept = false;
};

void copyLayouts(const Installation& installation, Additions& added)
{
    for (const QFileInfo& layout : QDir(":/layouts").entryInfoList(QDir::Files)) {
        QFile source(layout.filePath());
        check(source.open(QIODevice::ReadOnly), layout.fileName());
        added.writeFile(QDir(installation.layoutsFolder()).filePath(layout.fileName()), source.readAll());
    }
}

QImage defaultLogo()
{
    QImage logo(600, 312, QImage::Format_RGB32);
    logo.fill(theme::Card);
    QPainter painter(&logo);
    painter.drawPixmap(8, 76, theme::productMark(160));
    painter.setPen(theme::Teal);
    painter.setFont(theme::font(108, QFont::Bold));
    painter.drawText(logo.rect().adjusted(192, 0, 0, 0), Qt::AlignVCenter, "Tarvelo");
    return logo;
}

} // namespace

void install(const Installation& installation, const QString& adminPassword, QDate today)
{
    Additions added;
    for (const QString& folder : {installation.dataFolder(), installation.settingsFolder()})
        added.makeFolder(folder);
    for (const QString& database : {installation.dataFile(), installation.settingsFile()})
        added.note(database);
    createData(installation, adminPassword, today);
    added.writeFile(installation.identityFile(),
                    QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + "\n");
    for (const QString& folder : {installation.layoutsFolder(), installation.logoFolder(),
                                  installation.helpFolder(), installation.picturesFolder()})
        added.makeFolder(folder);
    copyLayouts(installation, added);
    if (!QFileInfo::exists(installation.defaultLogo())) {
        added.note(installation.defaultLogo());
        check(defaultLogo().save(installation.defaultLogo(), "BMP"), installation.defaultLogo());
    }
    added.note(installation.privacyNotice());
    check(layOut(ReportLayout::load(":/installer", "lopd"), {}).writePdf(installation.privacyNotice()),
          installation.privacyNotice());
    added.writeFile(installation.markerFile(), {});
    added.keep();
}

QString initialPassword()
{
    const QString password = qEnvironmentVariable("TARVELO_CLAVE_INICIAL", "ADMIN").trimmed().toUpper();
    if (password.isEmpty() || password.size() > PasswordLength)
        throw Failure(
            QString("TARVELO_CLAVE_INICIAL debe tener entre 1 y %1 caracteres").arg(PasswordLength));
    return password;
}

} // namespace tarvelo
