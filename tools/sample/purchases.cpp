#include "purchases/purchase_store.h"
#include "sample/sample.h"

namespace tarvelo {
namespace {

/// Orders a run of neighbouring sizes, as a shop does.
void orderArticle(Sample& sample, Purchase& purchase, const Article& article, Percent discount)
{
    const bool sized = article.sizes().hasSizes();
    const int first = sized ? sample.random.bounded(1, 5) : 0;
    const int end = first + (sized ? sample.random.bounded(2, 5) : 1);
    for (int slot = first; slot < end; ++slot) {
        PurchaseLine& line =
            purchase.lines.at(purchase.addUnit(pickOf(sample.store, article, slot), purchase.fechCom));
        line.unid = sample.random.bounded(1, 5);
        line.dto = discount;
    }
}

void addPurchase(Sample& sample, int daysAgo)
{
    const QDate day = sample.today.addDays(-daysAgo);
    Purchase purchase = newPurchase(sample.store, sample.any(sample.employees), day);
    purchase.supplier = sample.any(sample.articles).supplier;
    purchase.forpag =
        sample.store.text("SELECT PAGNOMBRE FROM PROVEEDOR JOIN DBFPAG ON IDS = COD_PAG WHERE COD_PROV = ?",
                          {purchase.supplier});
    std::vector<Article> catalogue = sample.articles;
    std::erase_if(catalogue, [&](const Article& article) { return article.supplier != purchase.supplier; });
    const Percent discount = sample.random.bounded(3) == 0 ? 5_pct : 0_pct;
    for (int articles = sample.random.bounded(1, 4); articles > 0; --articles)
        orderArticle(sample, purchase, sample.any(catalogue), discount);

    if (daysAgo > 3) {
        purchase.closeAllLines();
        purchase.numFact = QString("F%1/%2").arg(day.year()).arg(100 + 3 * day.dayOfYear());
        purchase.fechFact = day.addDays(2);
    }
    payAsTheShopDoes(purchase, day, daysAgo);
    savePurchase(sample.store, purchase);
}

} // namespace

void payAsTheShopDoes(Purchase& purchase, QDate day, int daysAgo)
{
    if (daysAgo <= 15)
        return;
    const bool settled = daysAgo > 60;
    purchase.addPayment(day.addDays(settled ? 30 : 10));
    PurchasePayment& payment = purchase.payments.back();
    payment.nombre = purchase.forpag;
    if (!settled)
        payment.precio = payment.precio.share(50_pct);
}

void addPurchases(Sample& sample)
{
    for (int daysAgo = 420; daysAgo > 10; daysAgo -= sample.random.bounded(6, 16))
        addPurchase(sample, daysAgo);
    for (const int daysAgo : {4, 2, 0})
        addPurchase(sample, daysAgo);
}

} // namespace tarvelo
