#include "picking/pick.h"
#include "sample/sample.h"
#include "transfers/transfer_store.h"

namespace tarvelo {
namespace {

Transfer transferOn(Sample& sample, QDate day)
{
    const std::vector<QString> notes{"", "REPOSICION DE TEMPORADA", "",
                                     "ENCARGO DE UNA CLIENTA. AVISAR AL LLEGAR"};
    Transfer transfer{.fecha = day,
                      .hora = QTime(10, 0).addSecs(sample.random.bounded(4 * 3600)),
                      .obsreco = sample.any(notes),
                      .employee = sample.any(sample.employees),
                      .shop = sample.any(sample.shops)};
    for (int tries = sample.random.bounded(3, 8); tries > 0; --tries) {
        const Article article = readArticle(sample.store, sample.any(sample.articles).key).value();
        const int slot = sample.random.bounded(qMax(1, article.sizes().slotCount()));
        const Pick pick = pickOf(sample.store, article, slot);
        for (int units = qMin(pick.stock - 2, sample.random.bounded(1, 3)); units > 0; --units)
            addUnit(transfer.lines, pick, day);
    }
    return transfer;
}

} // namespace

void addTransfers(Sample& sample)
{
    constexpr int DaysApart = 21;
    for (int ago = 20; ago >= 0; --ago) {
        const QDate day = sample.today.addDays(-ago * DaysApart);
        const TransferNumber number = saveTransfer(sample.store, transferOn(sample, day));
        if (ago % 8 == 2)
            devolvert(sample.store, number, QDateTime(day.addDays(6), QTime(12, 30)));
    }
}

} // namespace tarvelo
