#include "pos/frmcontrol.h"

#include "documents/balance_list.h"
#include "pos/frmventa.h"
#include "pos/tickets.h"

namespace tarvelo {
namespace {

class FrmControl : public BalanceList {
public:
    FrmControl(Context& context, QWidget* parent)
        : BalanceList(context, parent,
                      {.name = "frmcontrol",
                       .heading = "COBROS",
                       .layout = "lcontrol",
                       .settled = {"&COBRADO", "check2-circle"},
                       .settledSum = "COBRADO :"})
    {
        arrange(m_list);
    }

private:
    Summary load() override
    {
        const SaleFilter filter{.dates = dates(), .estado = estado()};
        const QStringList rectified = rectificationLines(store(), filter);
        m_list->setRows(readReceivables(store(), filter));
        return summaryOf(m_list->rows(), rectified);
    }

    void openDocument(int index) override { openSale(context(), this, m_list->at(index).number); }

    ReportRows printedRows() const override
    {
        ReportRows rows;
        for (const Receivable& sale : m_list->rows()) {
            rows.push_back({{"COD_PRI", QString::number(sale.number.value())},
                            {"FECHA", formatDate(sale.fecha)},
                            {"TOTAL", sale.total.toString()},
                            {"PENDIENTE", sale.pendiente.toString()},
                            {"ESTADO", sale.estado}});
        }
        return rows;
    }

    Table<Receivable>* m_list =
        new Table<Receivable>("Ventas", {{"Nº Venta", &Receivable::number, 104},
                                         {"Fecha", &Receivable::fecha, -1, Qt::AlignHCenter},
                                         {"Total", &Receivable::total},
                                         {"Pendiente", &Receivable::pendiente},
                                         {"Estado", &Receivable::estado, -1, Qt::AlignHCenter}});
};

} // namespace

void showCollections(Context& context, QWidget* parent)
{
    FrmControl(context, parent).exec();
}

} // namespace tarvelo
