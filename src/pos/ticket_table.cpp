#include "pos/ticket_table.h"

#include "documents/print_choice.h"

namespace tarvelo {

TicketTable::TicketTable(const QString& accessibleName, const QString& numberHeading)
    : Table(accessibleName, {{numberHeading, &Ticket::number, 96},
                             {"Fecha", &Ticket::fecha, -4, Qt::AlignHCenter},
                             {"Base", &Ticket::base, -3},
                             {"I.V.A", &Ticket::iva, -3},
                             {"Total", &Ticket::total, -3},
                             {"Forma de Pago", &Ticket::fpago, -4, Qt::AlignHCenter}})
{}

ReportRows TicketTable::reportRows() const
{
    ReportRows printed;
    for (const Ticket& ticket : rows()) {
        printed.push_back(splitValues(ticket.fecha, ticket));
        printed.back().insert({{"TICKET", QString::number(ticket.number.value())}, {"FPAGO", ticket.fpago}});
    }
    return printed;
}

} // namespace tarvelo
