#include "installer/installer.h"

#include "data/accounts.h"
#include "data/new_data.h"
#include "informes/report.h"
#include "ui/theme.h"

#include <QPainter>

namespace tarvelo {
namespace {

void check(bool written, const QString& path)
{
    if (!written)
        throw Failure("No se puede escribir " + QDir::toNativeSeparators(path));
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    check(file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush(), path);
}

void copyLayouts(const Installation& installation)
{
    for (const QFileInfo& layout : QDir(":/layouts").entryInfoList(QDir::Files)) {
        QFile source(layout.filePath());
        check(source.open(QIODevice::ReadOnly), layout.fileName());
        writeFile(QDir(installation.layoutsFolder()).filePath(layout.fileName()), source.readAll());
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
    createData(installation, adminPassword, today);
    for (const QString& folder : {installation.layoutsFolder(), installation.logoFolder(),
                                  installation.helpFolder(), installation.picturesFolder()})
        check(QDir().mkpath(folder), folder);
    copyLayouts(installation);
    if (!QFileInfo::exists(installation.defaultLogo()))
        check(defaultLogo().save(installation.defaultLogo(), "BMP"), installation.defaultLogo());
    check(layOut(ReportLayout::load(":/installer", "lopd"), {}).writePdf(installation.privacyNotice()),
          installation.privacyNotice());
    writeFile(installation.markerFile(), {});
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
