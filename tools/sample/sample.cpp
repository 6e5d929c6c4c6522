#include "sample/sample.h"

#include "installer/installer.h"

namespace tarvelo {

void makeSampleShop(const Installation& installation, const QString& password, QDate today)
{
    install(installation, password, today);
    Store store(installation);
    Sample sample{store, password, today};
    Transaction transaction(store, Writes::Both);
    addMasters(sample);
    addArticles(sample);
    addPurchases(sample);
    addTransfers(sample);
    addSales(sample);
    transaction.commit();
}

} // namespace tarvelo
