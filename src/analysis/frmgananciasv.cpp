#include "analysis/analyses.h"
#include "analysis/period_screen.h"
#include "analysis/profit.h"
#include "analysis/queries.h"
#include "data/lookups.h"
#include "documents/print_choice.h"
#include "informes/printing.h"
#include "pos/frmventa.h"
#include "pos/ticket_table.h"
#include "staff/frmempleados.h"
#include "ui/boxes.h"

namespace tarvelo {
namespace {

class FrmGananciasV : public PeriodScreen {
public:
    FrmGananciasV(Context& context, QWidget* parent)
        : PeriodScreen(context, parent,
                       {"frmgananciasv", subjects::Ganancias, "POR VENTAS", NameFilter::ofSales()})
    {
        const Login& login = context.login;
        m_empleado->setEnabled(login.seesEveryEmployee());
        setEmployee(login.seesEveryEmployee() ? EmployeeCode() : login.employee);
        if (login.isLimitedToToday())
            periodBar().limitToToday();
        on(m_list, &Grid::chosen, [this](int index) {
            openSale(this->context(), this, m_list->at(index).number);
            buscar();
        });
        arrange({.list = m_list, .filter = pickedField("Empleado :", m_employeeName, m_empleado)});
    }

private:
    Selection wanted() const override
    {
        Selection selection = PeriodScreen::wanted();
        selection.employee = m_employee;
        return selection;
    }

    QStringList filterTexts() const override
    {
        return PeriodScreen::filterTexts() << "Empleado : " + m_employeeName->text();
    }

    Result load(const Selection& selection) override
    {
        const QStringList remarks = rectificationLines(store(), saleFilter(selection));
        m_sums = sumOfLines(store(), Trade::Sold, selection);
        m_list->setRows(readTickets(store(), saleFilter(selection)));
        return {!m_list->rows().empty(), {m_sums.importe, m_sums.coste, m_sums.ganancia()}, remarks};
    }

    void clearLists() override { m_list->setRows({}); }

    std::vector<Money> calculosgraf(const Selection& selection) override
    {
        return profitBars(store(), selection);
    }

    void imprimir() override
    {
        const std::optional<PrintChoice> choice = frmimpv(this);
        if (!checkListingSettings(context(), this) || !choice)
            return;
        ReportData data = newReport();
        if (choice == PrintChoice::Resumen)
            return printResumen(context(), this, std::move(data), m_sums);

        const bool detailed = choice == PrintChoice::Detalle;
        data.rows = detailed ? m_list->reportRows() : dayRows(imptotales(m_list->rows()));
        data.values.insert(splitValues({}, sumOfSplits(m_list->rows())));
        addProfitFigures(data, m_sums);
        showListing(context(), this, detailed ? "lgananciasv" : "lgananciasvt", std::move(data));
    }

    void chooseEmployee()
    {
        setEmployee(pickEmployee(context(), this).value_or(EmployeeCode()));
        buscar();
    }

    void setEmployee(EmployeeCode employee)
    {
        const QString name = employee ? employeeName(store(), employee) : "TODOS";
        // Whoever is logged in may have been deleted since, and still sees only their own sales.
        m_employeeName->setValue(name.isEmpty() ? context().login.name : name);
        m_employee = employee;
    }

    EmployeeCode m_employee;
    Sums m_sums;
    Button* m_empleado = button({{}, "person", "EMPLEADO"}, [this] { chooseEmployee(); });
    TextBox* m_employeeName = new TextBox(12);
    TicketTable* m_list = new TicketTable("Ventas", "Venta");
};

} // namespace

void frmgananciasv(Context& context, QWidget* parent)
{
    FrmGananciasV(context, parent).exec();
}

} // namespace tarvelo
