/*
 * Prepares an inventory for printing: one function picks the layout from how many filters are in
 * force, the other turns rows and totals into the texts that the layout shows.
 */
#include "inventory/inventory_report.h"

namespace tarvelo {

QString inventoryLayout(const ArticleFilter& filter)
{
    // Each entry tells whether that filter is set, not what it is set to.
    const std::array inForce{bool(filter.brand),  bool(filter.family), bool(filter.gender),
                             bool(filter.season), bool(filter.colour), bool(filter.priceMode)};
    const auto count = std::ranges::count(inForce, true);
    // Two filters give layout 3 and three give layout 2. Four give 2 only when season and colour
    // are among them and the price mode is not; brand, family, gender and season together give 1,
    // as do five or six.
    const bool middling = count == 3 || (count == 4 && filter.season && filter.colour && !filter.priceMode);
    return QString("linvent%1%2")
        .arg(kindLetter(filter.kind).toLower())
        .arg(count < 3  ? 3
             : middling ? 2
                        : 1);
}

ReportData inventoryReport(const Inventory& inventory, const QStringList& filters)
{
    ReportData data;
    data.values["FILTERS"] = filters.isEmpty() ? "Todos los artículos" : filters.join("  ·  ");
    data.rows.reserve(inventory.rows.size());
    for (const InventoryRow& row : inventory.rows)
        data.rows.push_back({{"COD_FISIC", row.codFisic},
                             {"DESCRIP", row.descrip},
                             {"COLOR", row.colour},
                             {"TEMPORADA", row.season},
                             {"GENERO", row.genero},
                             {"MARCA", row.brand},
                             {"FAMILIA", row.family},
                             {"ESIST", QString::number(row.stock.unidtot)},
                             {"COSTE", row.stock.costinv.toString()},
                             {"VENTA", row.stock.precinv.toString()}});
    const Valuation& total = inventory.total;
    // The totals are taken as they come, not added up again from the rows.
    data.addFigure("UNIDADES", QString::number(total.unidtot));
    data.addFigure("COSTE TOTAL", total.costinv.toString());
    data.addFigure("VENTA TOTAL", total.precinv.toString());
    data.addFigure("GANANCIAS", total.ganancias().toString());
    return data;
}

} // namespace tarvelo
