#include "shop/stock_tally.h"

#include "data/article_search.h"
#include "data/settings.h"

namespace tarvelo {

StockTally stockBeforeDocuments(Store& store)
{
    StockTally tally;
    for (const Kind kind : AllKinds) {
        for (const ArticleRow& found : searchArticles(store, {.kind = kind})) {
            const Article article = readArticle(store, found.key).value();
            const QString name = QString("%1 %2").arg(kindWord(kind)).arg(found.key.code.value());
            const QStringList labels = sizeLabels(store, kind, article.genero);
            tally[name] = article.esist;
            for (qsizetype slot = 0; slot < labels.size(); ++slot)
                tally[name + " " + labels[slot]] += article.stock[size_t(slot)];
        }
    }
    store.forEach(
        "SELECT TINV || ' ' || COD_PRO, NUMTALLA, iif(DEVUELTA, CANT, -CANT) FROM CONCEPTOS WHERE NOT DELETED"
        " UNION ALL SELECT TINV || ' ' || COD_PRO, NUMTALLA, iif(DEVUELTA, CANT, -CANT) FROM INVENTARIO WHERE NOT DELETED"
        " UNION ALL SELECT TIPINV || ' ' || CODINV, NUMTALL, iif(PRECIO < 0, -UNID, UNID) FROM PEDIDO"
        " WHERE NOT DELETED AND ESTADO = 'CERRADO'",
        {}, [&](const Row& line) {
            for (const QString& name : {line.text(0), line.text(0) + " " + line.text(1)}) {
                if (const auto units = tally.find(name); units != tally.end())
                    units->second -= line.number(2);
            }
        });
    return tally;
}

} // namespace tarvelo
