#pragma once

#include "data/article.h"
#include "purchases/purchase.h"

#include <QRandomGenerator>

namespace tarvelo {

/// Installs a small, believable shop of invented data. Every employee gets the given password.
void makeSampleShop(const Installation& installation, const QString& password, QDate today);
/// The same for a shop of ten thousand articles of each kind and five years of documents, made in bulk.
void makeLargeShop(const Installation& installation, const QString& password, QDate today);

/// The shop while it is being made: each step adds to it and leaves what the later ones need.
struct Sample {
    Store& store;
    QString password;
    QDate today;
    /// Seeded, so that the shop is the same every time.
    QRandomGenerator random{2014};

    std::vector<EmployeeCode> employees;
    std::vector<SupplierCode> suppliers;
    std::vector<ShopCode> shops;
    std::vector<Article> articles;

    template <class Item>
    const Item& any(const std::vector<Item>& items)
    {
        return items.at(random.bounded(quint32(items.size())));
    }
};

void addMasters(Sample& sample);
void addArticles(Sample& sample);
void addPurchases(Sample& sample);
/// Pays a purchase made `daysAgo` days before `day`'s as the sample shops do: nothing in its first fortnight,
/// half of it until two months have passed, then all.
void payAsTheShopDoes(Purchase& purchase, QDate day, int daysAgo);
void addTransfers(Sample& sample);
void addSales(Sample& sample);

} // namespace tarvelo
