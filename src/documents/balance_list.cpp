#include "documents/balance_list.h"

#include "informes/printing.h"
#include "ui/choice_panel.h"

namespace tarvelo {
namespace {

const QString AnyState = "TODOS";

std::optional<QString> frmestado(QWidget* parent, const Face& settled)
{
    return choose<QString>(
        parent, {.name = "frmestado", .heading = "ESTADO", .back = Face{"VOLVER", faces::Volver.icon}},
        {{{"&TODOS", "list-ul"}, AnyState},
         {settled, QString(settled.caption).remove(u'&')},
         {{"&PENDIENTE", "hourglass-split"}, "PENDIENTE"}});
}

} // namespace

BalanceList::BalanceList(Context& context, QWidget* parent, const Texts& texts)
    : DocumentList(context, parent,
                   {.name = texts.name,
                    .heading = texts.heading,
                    .fromCaption = "Desde Fecha :",
                    .toCaption = "Hasta Fecha :",
                    .sumCaptions = {"TOTAL :", "PENDIENTE :", texts.settledSum}}),
      m_texts(texts)
{}

void BalanceList::arrange(Grid* list)
{
    m_estadoBox->setValue(AnyState);
    DocumentList::arrange(
        list, {.filters = {pickedField("Estado :", m_estadoBox,
                                       button(
                                           {"ESTADO", "funnel"}, [this] { chooseState(); }, Button::Wide))}});
}

void BalanceList::chooseState()
{
    if (const std::optional<QString> state = frmestado(this, m_texts.settled)) {
        m_estadoBox->setValue(*state);
        m_estado = *state == AnyState ? QString() : *state;
    }
    search();
}

void BalanceList::print()
{
    printListing(context(), this, m_texts.layout,
                 reportData(dates(), {"Estado: " + m_estadoBox->value()}, printedRows()));
    backButton()->setFocus();
}

} // namespace tarvelo
