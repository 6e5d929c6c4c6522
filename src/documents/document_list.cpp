#include "documents/document_list.h"

#include "ui/focus.h"

namespace tarvelo {
namespace {

constexpr int DateWidth = 184;

} // namespace

DocumentList::DocumentList(Context& context, QWidget* parent, Setup setup)
    : Screen(parent, setup.name, setup.heading, Full), m_context(context), m_setup(std::move(setup))
{
    for (DateField* date : dateFields()) {
        date->setFixedWidth(DateWidth);
        on(date, &DateField::edited, [this] { search(); });
        whenEntered(date->box(), [this] { attempt([this] { search(); }); });
    }
}

void DocumentList::arrange(Grid* list, const Extras& extras)
{
    m_list = list;
    on(list, &Grid::chosen, [this](int index) { chooseRow(index); });
    std::vector<QWidget*> buttons = extras.buttons;
    buttons.insert(buttons.end(), {m_print, m_back});
    QVBoxLayout* body = vbox({filterCard(extras.filters), grow(list), m_totals, evenRow(buttons)});
    if (extras.bar)
        body->insertWidget(1, extras.bar);
    setBody(body);
    showSummary();
}

QWidget* DocumentList::filterCard(const std::vector<Cell>& filters)
{
    std::vector<Cell> cells{field(m_setup.fromCaption, m_from), field(m_setup.toCaption, m_to)};
    cells.insert(cells.end(), filters.begin(), filters.end());
    cells.push_back(spacer());
    return card(hbox(cells, theme::Margin));
}

void DocumentList::opened()
{
    search();
    m_from->setFocus();
}

void DocumentList::chooseRow(int index)
{
    openDocument(index);
    search();
    m_list->select(qMin(index, m_list->model()->rowCount() - 1));
}

void DocumentList::search()
{
    m_summary = load();
    m_list->setPlaceholder(dates().isValid() ? "No hay resultados entre esas fechas"
                                             : "Indique la primera y la última fecha que desea consultar");
    showSummary();
}

void DocumentList::clearSummary()
{
    m_summary = {};
    showSummary();
}

void DocumentList::showSummary()
{
    m_totals->setTotals(m_summary.sums, QStringList{m_summary.notice} + m_summary.remarks);
    m_print->setEnabled(m_summary.printable);
}

ReportData DocumentList::reportData(const DateRange& range, const QStringList& filters, ReportRows rows) const
{
    const QString period = range.isValid()
                               ? "Desde el " + formatDate(range.from) + " hasta el " + formatDate(range.to)
                               : "Todas las fechas";
    ReportData data{.values = {{"FILTERS", (QStringList{period} + filters).join("  ·  ")},
                               {"NOTICE", m_summary.notice},
                               {"REMARKS", m_summary.remarks.join(u'\n')}},
                    .rows = std::move(rows)};
    for (size_t position = 0; position < m_summary.sums.size(); ++position)
        data.addFigure(m_setup.sumCaptions[position], m_summary.sums[position].toString());
    return data;
}

} // namespace tarvelo
