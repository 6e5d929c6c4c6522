#include "shell/contacts.h"

#include "shell/build_contacts.h"

#include <QCoreApplication>
#include <QDir>

namespace tarvelo {
namespace {

/// An address as people write it, "www.tienda.es" as well as "https://www.tienda.es/".
QUrl page(const char* address)
{
    return QUrl::fromUserInput(QString::fromUtf8(address).trimmed());
}

} // namespace

Contacts Contacts::ofThisBuild()
{
    return {.phone = QString::fromUtf8(built::Phone).trimmed(),
            .secondPhone = QString::fromUtf8(built::SecondPhone).trimmed(),
            .fax = QString::fromUtf8(built::Fax).trimmed(),
            .email = QString::fromUtf8(built::Email).trimmed(),
            .site = page(built::Site),
            .features = page(built::Features),
            .tutorials = page(built::Tutorials),
            .remoteSupport = page(built::RemoteSupport),
            .searchPage = page(built::SearchPage)};
}

QUrl shopGuide()
{
    return QUrl::fromLocalFile(QDir(QCoreApplication::applicationDirPath()).filePath("guia.html"));
}

QUrl pageOrGuide(const QUrl& page)
{
    return page.isEmpty() ? shopGuide() : page;
}

} // namespace tarvelo
