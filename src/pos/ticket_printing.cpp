#include "pos/ticket_printing.h"

#include "data/settings.h"
#include "informes/printing.h"
#include "pos/ticket_data.h"
#include "ui/choice_panel.h"

namespace tarvelo {
namespace {

/// Each layout has a twin with the logo, whose name ends in "l".
QString layoutAsSet(Store& store, const QString& layout)
{
    return readTpv(store).logo == Switch::On ? layout + u'l' : layout;
}

PrintVia viaOf(const Printers& printers)
{
    return printers.chooseAtPrint ? PrintVia::Dialog : PrintVia::Printer;
}

/// The prints of one sale on the ticket printer of the settings.
class SalePrinter {
public:
    SalePrinter(Context& context, const Sale& sale)
        : m_context(context), m_sale(sale), m_printers(readContenedor(context.store).printers)
    {}

    bool check(QWidget* parent) const
    {
        const bool usable = !m_printers.tickets.isEmpty() || m_printers.chooseAtPrint;
        if (!usable)
            reportNoTicketPrinter(parent);
        return usable;
    }

    void ticket(QWidget* parent) const
    {
        printTicket(m_context, parent, m_sale, m_context.desktop.today(), m_printers.tickets,
                    viaOf(m_printers));
    }

    enum class With { Nothing, Ticket };

    /// Returns false when no kind of gift ticket is set or chosen, and then prints nothing at all.
    bool gift(QWidget* parent, With with) const
    {
        const std::optional<QString> layout = giftLayout(parent);
        if (!layout)
            return false;
        if (with == With::Ticket)
            ticket(parent);
        Store& store = m_context.store;
        printReport(m_context, parent, layoutAsSet(store, *layout),
                    ticketData(store, m_sale, m_context.desktop.today()), m_printers.tickets,
                    viaOf(m_printers));
        return true;
    }

    void ask(QWidget* parent) const
    {
        const auto printingTicket = [this](ChoicePanel& panel) {
            if (check(&panel))
                ticket(&panel);
            panel.accept();
        };
        const auto printingGift = [this](With with) {
            return [this, with](ChoicePanel& panel) {
                if (check(&panel) && gift(&panel, with))
                    panel.accept();
            };
        };
        const auto leaving = [this](ChoicePanel& panel) {
            openDrawer(m_context, &panel);
            panel.accept();
        };
        ChoicePanel choice(parent, {.name = "frmticket", .heading = "TICKET", .back = std::nullopt},
                           {{{"&TICKET", "receipt"}, printingTicket},
                            {{"&REGALO", "gift"}, printingGift(With::Nothing)},
                            {{"TICK &+ REGA", "files", "TICKET + REGALO"}, printingGift(With::Ticket)},
                            {{"&SALIR", "box-arrow-left"}, leaving}});
        // The sale is stored: the till keeps the keyboard, for the next sale's scans.
        choice.showWithoutKeyboard();
        choice.keepScansUntilClosed();
        choice.exec();
    }

private:
    std::optional<QString> giftLayout(QWidget* parent) const
    {
        switch (readTpv(m_context.store).regalo) {
        case GiftChoice::SinDetalle: return "regalosin";
        case GiftChoice::ConDetalle: return "regalocon";
        case GiftChoice::Preguntar:
            return choose<QString>(parent, {"frmregalo", "REGALO"},
                                   {{{"&CON", "card-list", "CON DESCRIPCION"}, "regalocon"},
                                    {{"&SIN", "gift", "SIN DESCRIPCION"}, "regalosin"}});
        case GiftChoice::Unset: break;
        }
        return std::nullopt;
    }

    Context& m_context;
    const Sale& m_sale;
    const Printers m_printers;
};

} // namespace

bool printTicket(Context& context, QWidget* parent, const Sale& sale, QDate seasonDay, const QString& printer,
                 PrintVia via)
{
    return printReport(context, parent, layoutAsSet(context.store, sale.des.isZero() ? "ticket" : "ticketd"),
                       ticketData(context.store, sale, seasonDay), printer, via);
}

void reportNoTicketPrinter(QWidget* parent)
{
    inform(parent, "No ha configurado la Impresora para Tickets", 4000ms);
}

void printSale(Context& context, QWidget* parent, const Sale& sale, std::optional<Money> voucher)
{
    const SalePrinter printer(context, sale);
    if (!printer.check(parent))
        return;
    if (voucher)
        printVoucher(context, parent, *voucher);
    switch (readTpv(context.store).ticket) {
    case TicketChoice::Normal: printer.ticket(parent); break;
    case TicketChoice::Regalo: printer.gift(parent, SalePrinter::With::Nothing); break;
    case TicketChoice::Preguntar: printer.ask(parent); break;
    case TicketChoice::No:
    case TicketChoice::Unset: break;
    }
}

void printVoucher(Context& context, QWidget* parent, Money amount)
{
    Store& store = context.store;
    const Printers printers = readContenedor(store).printers;
    printReport(context, parent, layoutAsSet(store, "vale"),
                voucherData(store, amount, context.desktop.today()), printers.tickets, viaOf(printers));
}

void openDrawer(Context& context, QWidget* parent)
{
    const QByteArray escPosPulse = QByteArray::fromHex("1B700019FA");
    try {
        const QString printer = readContenedor(context.store).printers.tickets;
        // Where no raw job can be sent, the printer's driver opens the drawer at any page.
        if (!printer.isEmpty() && !context.desktop.sendRaw(printer, "cajon", escPosPulse))
            printReport(context, parent, "cajon", {}, printer, PrintVia::Printer);
    } catch (const Failure& failure) {
        report(parent, failure);
    }
}

} // namespace tarvelo
