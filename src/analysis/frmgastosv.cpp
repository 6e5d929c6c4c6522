#include "analysis/analyses.h"
#include "analysis/period_screen.h"
#include "analysis/queries.h"
#include "documents/print_choice.h"
#include "informes/printing.h"
#include "ui/grid.h"

namespace tarvelo {
namespace {

ReportRows purchaseRows(const std::vector<PurchaseEntry>& purchases)
{
    ReportRows rows;
    for (const PurchaseEntry& purchase : purchases) {
        rows.push_back(splitValues(purchase.fecha, purchase));
        rows.back().insert({{"COD_COM", QString::number(purchase.number.value())},
                            {"NOMB", purchase.nomb},
                            {"FORPAG", purchase.forpag}});
    }
    return rows;
}

class FrmGastosV : public PeriodScreen {
public:
    FrmGastosV(Context& context, QWidget* parent)
        : PeriodScreen(
            context, parent,
            {"frmgastosv", subjects::Gastos, "POR COMPRAS", NameFilter::ofPurchases(context.store)})
    {
        on(m_list, &Grid::chosen, [this](int index) {
            openArticle(firstArticleOf(store(), m_list->at(index).number));
            focusImprimir();
        });
        arrange({m_list});
    }

private:
    Result load(const Selection& selection) override
    {
        m_list->setRows(purchasesOf(store(), selection));
        const ExpenseTotals totals = calculos(m_list->rows());
        return {!m_list->rows().empty(), {totals.base, totals.iva, totals.total}};
    }

    void clearLists() override { m_list->setRows({}); }

    std::vector<Money> calculosgraf(const Selection& selection) override
    {
        return {calculos(purchasesOf(store(), selection)).total};
    }

    void imprimir() override
    {
        const std::optional<PrintChoice> choice = frmimp(this);
        if (!checkListingSettings(context(), this) || !choice)
            return;
        const bool detailed = choice == PrintChoice::Detalle;
        const ExpenseTotals totals = calculos(m_list->rows());
        ReportData data = newReport();
        data.rows = detailed ? purchaseRows(m_list->rows()) : dayRows(imptotales(m_list->rows()));
        data.addFigure("CONTADO, CON I.V.A.", totals.contado.toString());
        data.addFigure("TARJETA, CON I.V.A.", totals.tarjeta.toString());
        addSplitFigures(data, totals);
        showListing(context(), this, detailed ? "lperdidasv" : "lperdidasvt", std::move(data));
    }

    Table<PurchaseEntry>* m_list = new Table<PurchaseEntry>(
        "Compras", {{"Compra", &PurchaseEntry::number, 80},
                    {"Fecha", &PurchaseEntry::fecha, 120, Qt::AlignHCenter},
                    {"Nombre", &PurchaseEntry::nomb},
                    {"Base", &PurchaseEntry::base, 112},
                    {"I.V.A", &PurchaseEntry::iva, 104},
                    {"Total", &PurchaseEntry::total, 112},
                    {"Forma de Pago", &PurchaseEntry::forpag, 168, Qt::AlignHCenter}});
};

} // namespace

void frmgastosv(Context& context, QWidget* parent)
{
    FrmGastosV(context, parent).exec();
}

} // namespace tarvelo
