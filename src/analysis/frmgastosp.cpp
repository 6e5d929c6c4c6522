#include "analysis/analyses.h"
#include "analysis/product_screen.h"
#include "documents/print_choice.h"
#include "informes/printing.h"

namespace tarvelo {
namespace {

class FrmGastosP : public ProductScreen {
public:
    FrmGastosP(Context& context, QWidget* parent)
        : ProductScreen(
            context, parent,
            {"frmgastosp", subjects::Gastos, "POR PRODUCTOS", NameFilter::ofPurchases(context.store)},
            Trade::Bought, "NO EXISTEN GASTOS PARA FILTRAR POR INVENTARIO")
    {}

private:
    Result resultOf(const Selection&, const Sums& sums) override
    {
        const auto [base, iva, total] = sums.roundedOnce();
        return {.totals = {base, iva, total}};
    }

    std::vector<Money> calculosgraf(const Selection& selection) override
    {
        return {sumOfLines(store(), Trade::Bought, selection).roundedOnce().total};
    }

    void printPeriod(const Grouping& grouping) override
    {
        const VatSplit shown = calculos(grouping.byArticle).roundedOnce();
        const std::optional<PrintChoice> choice = frmimp(this);
        if (choice == PrintChoice::Detalle)
            print("lperdidasp", grouping.bySize, shown);
        else if (choice == PrintChoice::Totales)
            print("lperdidaspt", grouping.byArticle, shown);
    }

    void printSizes(const ProductRows& rows) override
    {
        print("lperdidasp", rows, calculos(rows).roundedByLine());
    }

    ReportValues amountsOf(const Sums& sums) const override { return splitValues({}, sums.roundedByLine()); }

    void print(const QString& layout, const ProductRows& rows, const VatSplit& totals)
    {
        const Sums sums = calculos(rows);
        ReportData data = reportOf(rows);
        data.addFigure("CONTADO, SIN I.V.A.", sums.contado.toString());
        data.addFigure("TARJETA, SIN I.V.A.", sums.tarjeta.toString());
        addSplitFigures(data, totals);
        showListing(context(), this, layout, std::move(data));
    }
};

} // namespace

void frmgastosp(Context& context, QWidget* parent)
{
    FrmGastosP(context, parent).exec();
}

} // namespace tarvelo
