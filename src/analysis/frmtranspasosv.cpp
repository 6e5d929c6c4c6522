#include "analysis/analyses.h"
#include "analysis/period_screen.h"
#include "analysis/queries.h"
#include "informes/printing.h"
#include "stock/line.h"
#include "ui/grid.h"

namespace tarvelo {
namespace {

class FrmTranspasosV : public PeriodScreen {
public:
    FrmTranspasosV(Context& context, QWidget* parent)
        : PeriodScreen(context, parent,
                       {"frmtranspasosv", subjects::Traspasos, "A PRECIO DE COSTE",
                        NameFilter::ofTransfers(context.store)})
    {
        on(m_list, &Grid::chosen, [this](int index) {
            openArticle(m_list->at(index).article);
            focusImprimir();
        });
        arrange({m_list});
    }

private:
    Result load(const Selection& selection) override
    {
        m_list->setRows(sentLinesOf(store(), selection));
        return {!m_list->rows().empty(), {calculos(m_list->rows()).coste}};
    }

    void clearLists() override { m_list->setRows({}); }

    std::vector<Money> calculosgraf(const Selection& selection) override
    {
        return {calculos(sentLinesOf(store(), selection)).coste};
    }

    void imprimir() override
    {
        ReportData data = newReport();
        for (const SentLine& line : m_list->rows()) {
            data.rows.push_back({{"FECHA", formatDate(line.fecha)},
                                 {"DESCRIP", line.descrip},
                                 {"TINV", lineKindWord(line.article)},
                                 {"NUMTALLA", line.numtalla},
                                 {"CANT", QString::number(line.cant)},
                                 {"TIENDA", line.tienda},
                                 {"COSTE", line.coste.toString()},
                                 {"IMPORTE", line.importe.toString()}});
        }
        const SentTotals totals = calculos(m_list->rows());
        data.addFigure("VALOR DE VENTA", totals.importe.toString());
        data.addFigure("TOTAL A PRECIO DE COSTE", totals.coste.toString());
        printListing(context(), this, "ltranspasosv", std::move(data));
    }

    Table<SentLine>* m_list = new Table<SentLine>(
        "Traspasos", {{"Fecha", &SentLine::fecha, 112},
                      {"Descripción", &SentLine::descrip, -2},
                      {"Inventario", [](const SentLine& line) { return lineKindWord(line.article); }, 152},
                      {"N/T", &SentLine::numtalla, 64, Qt::AlignHCenter},
                      {"U", &SentLine::cant, 64, Qt::AlignHCenter},
                      {"Tienda", &SentLine::tienda}});
};

} // namespace

void frmtranspasosv(Context& context, QWidget* parent)
{
    FrmTranspasosV(context, parent).exec();
}

} // namespace tarvelo
