#include "pos/frmtickets.h"

#include "data/settings.h"
#include "documents/document_list.h"
#include "documents/print_choice.h"
#include "informes/printing.h"
#include "pos/frmventa.h"
#include "pos/ticket_printing.h"
#include "pos/ticket_reduction.h"
#include "pos/ticket_table.h"
#include "ui/choice_panel.h"
#include "ui/controls.h"

#include <set>

namespace tarvelo {
namespace {

const QString AnyPayment = "TODAS";
constexpr int PaymentWidth = 176;

enum class BulkOperation { Eliminar, Modificar };

std::optional<BulkOperation> frmopcion(QWidget* parent, bool canModify)
{
    return choose<BulkOperation>(parent, {"frmopcion", "OPCIONES"},
                                 {{faces::Eliminar, BulkOperation::Eliminar},
                                  {faces::Modificar, BulkOperation::Modificar, canModify}});
}

class FrmTickets : public DocumentList {
public:
    FrmTickets(Context& context, QWidget* parent);

private:
    Summary load() override;
    void openDocument(int index) override { openSale(context(), this, m_list->at(index).number); }
    void chooseRow(int index) override;
    void leave() override;

    void print() override;
    ReportData listing(ReportRows rows) const;
    void reprintTickets();

    QWidget* deletionBar();
    void opciones();
    void reduceListed();
    void deleteMarked();
    void deleteListed();
    /// Returns whether any was deleted.
    bool deleteSales(const std::set<SaleNumber>& sales);
    /// Returns how many sales were changed. A sale that fails is reported and does not stop the others.
    int changeEach(const std::set<SaleNumber>& sales,
                   const std::function<void(SaleNumber, const Author&)>& change);

    std::set<SaleNumber> listedSales() const;
    void refresh();

    /// The one under which the rows were listed.
    Percent m_reduction;
    bool m_deleting = false;
    std::set<SaleNumber> m_marked;

    ChoiceBox* m_payment = new ChoiceBox;
    PercentBox* m_reductionBox = new PercentBox(2);
    TicketTable* m_list = new TicketTable("Tickets", "Ticket");
    Button* m_opciones = button({"&OPCIONES", "sliders", "Opciones"}, [this] { opciones(); });
    CheckBox* m_markAll = new CheckBox({});
    Button* m_seleccion = button(
        {"SELECCIÓN", "trash", "Selección"}, [this] { deleteMarked(); }, Button::Wide);
    Button* m_todo = button(
        {"TODO", "x-octagon", "Todo"}, [this] { deleteListed(); }, Button::Wide);
    QWidget* m_deletionBar = deletionBar();
};

FrmTickets::FrmTickets(Context& context, QWidget* parent)
    : DocumentList(context, parent,
                   {.name = "frmtickets",
                    .heading = "LISTADO DE TICKETS",
                    .fromCaption = "Desde Fecha",
                    .toCaption = "Hasta Fecha",
                    .sumCaptions = {"BASE TOTAL", "I.V.A TOTAL", "TOTAL"},
                    .print = {"&IMPRIMIR", faces::Imprimir.icon, "Imprimir"},
                    .back = {"&VOLVER", faces::Volver.icon, "Volver"}})
{
    m_payment->setEntries(QStringList{AnyPayment, "CONTADO", "TARJETA", "PENDIENTE"});
    m_payment->selectName(AnyPayment);
    m_payment->setFixedWidth(PaymentWidth);
    m_reductionBox->setValue({});
    m_list->setRed([this](const Ticket& ticket) { return m_deleting && m_marked.contains(ticket.number); });

    on(m_payment, &QComboBox::activated, [this] { search(); });
    // Not only on leaving the box: a click on a button does not take the focus from it.
    on(m_reductionBox, &QLineEdit::textEdited, [this] { search(); });
    on(m_markAll, &QCheckBox::clicked, [this](bool ticked) {
        m_marked = ticked ? listedSales() : std::set<SaleNumber>();
        refresh();
    });

    arrange(m_list, {.filters = {field("Forma de Pago", m_payment), field("% Redu.", m_reductionBox)},
                     .bar = m_deletionBar,
                     .buttons = {m_opciones}});
    refresh();
}

QWidget* FrmTickets::deletionBar()
{
    m_markAll->setToolTip("Marcar todos los Tickets");
    m_markAll->setAccessibleName(m_markAll->toolTip());
    return card(hbox({m_markAll, label("Marque todos los Tickets, o pulse sobre los que desea eliminar"),
                      spacer(), label("Eliminar :", Look::Caption), m_seleccion, m_todo}));
}

DocumentList::Summary FrmTickets::load()
{
    const QString payment = m_payment->currentText();
    const SaleFilter filter{.dates = dates(), .fpago = payment == AnyPayment ? QString() : payment};
    const QStringList rectified = rectificationLines(store(), filter);
    m_list->setRows(readTickets(store(), filter, m_reductionBox->value()));
    m_reduction = m_reductionBox->value();
    m_marked.clear();
    m_markAll->setChecked(false);
    if (m_list->rows().empty())
        m_deleting = false;
    refresh();

    const VatSplit sum = sumOfSplits(m_list->rows());
    return {.sums = {sum.base, sum.iva, sum.total},
            .printable = !m_list->rows().empty(),
            .notice = reductionNotice(m_reduction),
            .remarks = rectified};
}

void FrmTickets::chooseRow(int index)
{
    if (!m_deleting)
        return DocumentList::chooseRow(index);
    if (const SaleNumber number = m_list->at(index).number; !m_marked.erase(number))
        m_marked.insert(number);
    refresh();
    m_seleccion->setFocus();
}

void FrmTickets::leave()
{
    if (!std::exchange(m_deleting, false))
        DocumentList::leave();
    refresh();
}

void FrmTickets::print()
{
    const std::optional<PrintChoice> choice = m_reduction.isZero() ? frmimptik(this) : frmimp(this);
    if (!checkListingSettings(context(), this))
        return;
    if (choice == PrintChoice::Detalle)
        showListing(context(), this, "ltickets", listing(m_list->reportRows()));
    else if (choice == PrintChoice::Totales)
        showListing(context(), this, "lticketst", listing(dayRows(imptotales(m_list->rows()))));
    else if (choice == PrintChoice::Tickets)
        reprintTickets();
}

ReportData FrmTickets::listing(ReportRows rows) const
{
    return reportData(dates(), {"Forma de Pago: " + m_payment->currentText()}, std::move(rows));
}

void FrmTickets::reprintTickets()
{
    const Printers printers = readContenedor(store()).printers;
    const QString printer =
        printers.chooseAtPrint ? choosePrinter(context(), this) : printers.tickets.trimmed();
    if (printer.isEmpty()) {
        if (!printers.chooseAtPrint)
            reportNoTicketPrinter(this);
        return;
    }
    const PrintVia via = printers.chooseAtPrint ? PrintVia::Dialog : PrintVia::Printer;
    for (const Ticket& ticket : m_list->rows()) {
        const std::optional<Sale> sale = readSale(store(), ticket.number);
        if (sale && !printTicket(context(), this, *sale, sale->fecha, printer, via))
            return;
    }
}

void FrmTickets::opciones()
{
    const std::optional<BulkOperation> operation = frmopcion(this, !m_reduction.isZero());
    if (operation == BulkOperation::Modificar) {
        reduceListed();
    } else if (operation == BulkOperation::Eliminar) {
        m_deleting = true;
        refresh();
    }
}

void FrmTickets::reduceListed()
{
    if (!confirm(this, "¿Está seguro que desea modificar los Tickets seleccionados?", Icon::Exclamation))
        return;
    const int reduced = changeEach(listedSales(), [this](SaleNumber number, const Author& author) {
        reduceSale(store(), number, author, m_reduction);
    });
    // Kept for another try when no sale took it.
    if (reduced > 0) {
        m_reductionBox->setValue({});
        search();
    }
}

void FrmTickets::deleteMarked()
{
    if (m_marked.empty())
        inform(this, "Seleccione los Tickets que desea eliminar", 4000ms);
    else if (confirm(this, "¿Está seguro que desea eliminar los Tickets seleccionados?", Icon::Exclamation))
        deleteSales(m_marked);
}

void FrmTickets::deleteListed()
{
    if (confirm(this, "¿Está seguro que desea eliminar todos los Tickets?", Icon::Exclamation)
        && deleteSales(listedSales())) {
        m_deleting = false;
        refresh();
    }
}

bool FrmTickets::deleteSales(const std::set<SaleNumber>& sales)
{
    const bool restock = confirm(
        this, "¿Deséa que los Stocks de los Productos se Actualicen en el Inventario?", Icon::Exclamation);
    const int deleted = changeEach(sales, [this, restock](SaleNumber number, const Author& author) {
        deleteSale(store(), number, author, restock ? Restock::Yes : Restock::No, RecordPending::Yes);
    });
    // Nothing deleted, the marks stay for another try.
    if (deleted == 0)
        return false;
    search();
    return true;
}

int FrmTickets::changeEach(const std::set<SaleNumber>& sales,
                           const std::function<void(SaleNumber, const Author&)>& change)
{
    int changed = 0;
    for (const Ticket& ticket : m_list->rows()) {
        if (!sales.contains(ticket.number))
            continue;
        // A sale that fails stays as it was and the rest go on, but a wait given up gives up the rest too:
        // the next sale would only wait again.
        bool givenUp = false;
        const bool done = attempt([&] {
            try {
                change(ticket.number, {context().login.employee, context().desktop.now()});
            } catch (const WaitAbandoned&) {
                givenUp = true;
                throw;
            }
        });
        if (givenUp)
            break;
        changed += done;
    }
    return changed;
}

std::set<SaleNumber> FrmTickets::listedSales() const
{
    std::set<SaleNumber> sales;
    for (const Ticket& ticket : m_list->rows())
        sales.insert(ticket.number);
    return sales;
}

void FrmTickets::refresh()
{
    m_opciones->setEnabled(!m_list->rows().empty());
    m_deletionBar->setVisible(m_deleting);
    m_list->viewport()->update();
}

} // namespace

void showTicketListing(Context& context, QWidget* parent)
{
    FrmTickets(context, parent).exec();
}

} // namespace tarvelo
