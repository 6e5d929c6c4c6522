#include "analysis/analyses.h"
#include "analysis/product_screen.h"
#include "analysis/profit.h"
#include "documents/print_choice.h"
#include "informes/printing.h"

namespace tarvelo {
namespace {

class FrmGananciasP : public ProductScreen {
public:
    FrmGananciasP(Context& context, QWidget* parent)
        : ProductScreen(context, parent,
                        {"frmgananciasp", subjects::Ganancias, "POR PRODUCTOS", NameFilter::ofSales()},
                        Trade::Sold, "NO EXISTEN GANANCIAS PARA FILTRAR POR INVENTARIO")
    {}

private:
    Result resultOf(const Selection& selection, const Sums& sums) override
    {
        return {.totals = {sums.importe, sums.coste, sums.ganancia()},
                .remarks = rectificationLines(store(), saleFilter(selection))};
    }

    std::vector<Money> calculosgraf(const Selection& selection) override
    {
        return profitBars(store(), selection);
    }

    void printPeriod(const Grouping& grouping) override
    {
        const std::optional<PrintChoice> choice = frmimpv(this);
        if (choice == PrintChoice::Detalle)
            printSizes(grouping.bySize);
        else if (choice == PrintChoice::Totales)
            print("lgananciaspt", grouping.byArticle);
        else if (choice == PrintChoice::Resumen)
            printResumen(context(), this, newReport(), calculos(grouping.byArticle));
    }

    void printSizes(const ProductRows& rows) override { print("lgananciasp", rows); }

    ReportValues amountsOf(const Sums& sums) const override
    {
        return {{"COSTE", sums.coste.toString()},
                {"TOTAL", sums.importe.toString()},
                {"GANANCIA", sums.ganancia().toString()}};
    }

    void print(const QString& layout, const ProductRows& rows)
    {
        ReportData data = reportOf(rows);
        addProfitFigures(data, calculos(rows));
        showListing(context(), this, layout, std::move(data));
    }
};

} // namespace

void frmgananciasp(Context& context, QWidget* parent)
{
    FrmGananciasP(context, parent).exec();
}

} // namespace tarvelo
