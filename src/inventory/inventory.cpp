/*
 * Lists articles with their stock value, worked out by the database in the same query that finds
 * them. The valueSql() functions write one expression for cost and one for price, and
 * takeInventory() adds up the rows as they arrive.
 */
#include "inventory/inventory.h"

namespace tarvelo {
namespace {

/// The value of a stock of these sizes at one of its prices, as SQL.
QString valueSql(const SizeModel& sizes, PriceField price)
{
    if (!sizes.isBanded())
        return "ESIST * " + sizes.priceColumn(0, price);
    QStringList bands;
    for (int band = 0; band < sizes.bandCount(); ++band) {
        QStringList units;
        for (int slot = sizes.firstSlotOf(band); slot <= sizes.lastSlotOf(band); ++slot)
            units << sizes.stockColumn(slot);
        // With slots a, b in band 0 and c, d in band 1 the result is "(a + b) * p0 + (c + d) *
        // p1".
        bands << QString("(%1) * %2").arg(units.join(" + "), sizes.priceColumn(band, price));
    }
    return bands.join(" + ");
}

QString valueSql(Kind kind, PriceField price)
{
    // This kind needs no CASE: one size model serves whatever the gender.
    if (kind == Kind::Complementos)
        return valueSql(SizeModel::of(kind, Gender::Unisex), price);
    QString sql = "CASE GENERO";
    for (const Gender gender : gendersOf(kind))
        sql += QString(" WHEN '%1' THEN %2")
                   .arg(genderWord(gender), valueSql(SizeModel::of(kind, gender), price));
    // Without the ELSE, SQL would give NULL for a gender not listed.
    return sql + " ELSE 0 END";
}

} // namespace

Inventory takeInventory(Store& store, const ArticleFilter& filter)
{
    Inventory inventory;
    const QStringList stockColumns{"ESIST", valueSql(filter.kind, PriceField::Coste),
                                   valueSql(filter.kind, PriceField::Precio)};
    forEachArticle(store, filter, stockColumns, [&inventory](ArticleRow article, const Row& row) {
        // The indexes follow the order of stockColumns: units, cost, price.
        const Valuation stock{row.number(0), row.money(1), row.money(2)};
        inventory.rows.push_back({std::move(article), stock});
        inventory.total.unidtot += stock.unidtot;
        inventory.total.costinv += stock.costinv;
        inventory.total.precinv += stock.precinv;
    });
    return inventory;
}

} // namespace tarvelo
