#pragma once

#include <QDir>

namespace tarvelo {

/// The folder that a shop runs on, shared by all its workstations. Every path returned is absolute.
class Installation {
public:
    explicit Installation(const QString& folder);

    QString folder() const { return m_folder; }
    QString dataFolder() const { return path("Base de Datos"); }
    QString settingsFolder() const { return path("Tablas Libres"); }
    QString layoutsFolder() const { return path("informes"); }
    QString logoFolder() const { return path("Logo"); }
    QString helpFolder() const { return path("ayuda"); }
    QString picturesFolder() const { return path("imagenes"); }
    QString locksFolder() const { return path("Bloqueos"); }

    QString dataFile() const { return QDir(dataFolder()).filePath("BRISONDO.DBC"); }
    QString settingsFile() const { return QDir(settingsFolder()).filePath("LIBRES.DB"); }
    QString defaultLogo() const { return QDir(logoFolder()).filePath("LOGOTIPO.BMP"); }
    QString privacyNotice() const { return QDir(helpFolder()).filePath("lopd.pdf"); }
    QString markerFile() const { return path("REGENERAR.krt"); }
    /// Made with the shop and copied with its settings, so that a restored shop keeps it.
    QString identityFile() const { return QDir(settingsFolder()).filePath("TIENDA.ID"); }

    /// The shop's own identity, which no other shop has, even one made later in the same folder; empty for
    /// a shop made before shops had one.
    QString identity() const;

private:
    QString path(const QString& name) const;

    QString m_folder;
};

} // namespace tarvelo
