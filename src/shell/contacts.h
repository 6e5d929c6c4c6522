#pragma once

#include <QString>
#include <QUrl>

namespace tarvelo {

/// Whom the shop calls for help, and the pages that the help opens. Whoever builds Tarvelo gives them
/// (README); one that was not given is not shown, and a page that was not given is the shop's guide.
struct Contacts {
    QString phone;
    QString secondPhone;
    QString fax;
    QString email;
    QUrl site;
    /// What the program does, on one sheet.
    QUrl features;
    QUrl tutorials;
    /// The service through which support reaches this workstation.
    QUrl remoteSupport;
    /// Where the browser tool starts.
    QUrl searchPage;

    /// Those that this build was given.
    static Contacts ofThisBuild();
};

namespace contacts {
inline constexpr auto Maker = "Tarvelo Software";
inline constexpr auto Motto = "Su tienda, talla por talla";
} // namespace contacts

/// The shop's guide, the page that the build lays beside the program.
QUrl shopGuide();
/// The page, or the shop's guide when there is none.
QUrl pageOrGuide(const QUrl& page);

} // namespace tarvelo
