#pragma once

#include "core/article_kind.h"
#include "data/store.h"

// What the drop-down lists offer and the names behind keys. A row that is gone has an empty name.

namespace tarvelo {

/// A master row as a list shows it.
struct Named {
    int key = 0;
    QString name;

    friend bool operator==(const Named&, const Named&) = default;
};
using NamedList = std::vector<Named>;

QString nameOf(const NamedList& list, int key);

// The delivered rows that the search filters take for "any". They can be renamed and deleted.
inline constexpr ColourCode AnyColour{1};
inline constexpr SeasonCode AnySeason{1};
constexpr BrandCode anyBrand(Kind kind)
{
    return BrandCode(int(kind) + 1);
}
constexpr FamilyCode anyFamily(Kind kind)
{
    return FamilyCode(int(kind) + 1);
}

// By name.
NamedList colours(Store& store);
NamedList seasons(Store& store);
NamedList brands(Store& store, Kind kind);
NamedList families(Store& store, Kind kind);
NamedList shops(Store& store);
NamedList supplierTypes(Store& store);
QStringList countries(Store& store);

/// In the order of their creation, so the delivered "CONTADO" comes first.
NamedList paymentForms(Store& store);

struct VatRate {
    QString name;
    Percent value;
};
/// From the lowest rate up.
std::vector<VatRate> vatRates(Store& store);

QString employeeName(Store& store, EmployeeCode employee);
QString supplierName(Store& store, SupplierCode supplier);
QString shopName(Store& store, ShopCode shop);
/// The province of the first two digits of a postal code.
QString provinceOf(Store& store, const QString& postalCode);

} // namespace tarvelo
