#include "documents/document_search.h"

#include "ui/calendario.h"
#include "ui/focus.h"
#include "ui/scroll_buttons.h"

namespace tarvelo {
namespace {

constexpr QSize ResultsSize{840, 392};
constexpr int ChoiceWidth = 136;

} // namespace

DocumentSearch::DocumentSearch(Context& context, QWidget* parent, SearchSetup setup, Grid* results,
                               Lister list)
    : Screen(parent, setup.name, setup.heading, Dialog), m_context(context), m_setup(std::move(setup)),
      m_list(std::move(list)), m_results(results)
{
    m_years->setEntries(m_setup.years);
    m_years->selectName(QString::number(context.desktop.today().year()));
    for (const SearchView& view : m_setup.modes)
        m_modes->addItem(view.name);
    m_modes->setCurrentIndex(0);
    m_modes->setToolTip("Eliga una opción");
    for (size_t position = 0; position < criteria().size(); ++position)
        m_criterionButtons.push_back(
            button(criteria()[position].face, [this, position] { chooseCriterion(position); }));
    m_results->setMinimumSize(ResultsSize);

    on(m_years, &QComboBox::activated, [this] { changeYear(); });
    on(m_modes, &QComboBox::activated, [this] { changeMode(); });
    on(m_text, &QLineEdit::textEdited, [this] { search(); });
    whenEntered(m_text, [this] { attempt([this] { search(); }); });
    on(m_results, &Grid::chosen, [this] { accept(); });
    m_results->listFindsOf(m_text);

    std::vector<QWidget*> buttons(m_criterionButtons.begin(), m_criterionButtons.end());
    buttons.push_back(escapeButton());
    QHBoxLayout* found = hbox({grow(m_results)});
    if (m_setup.hasScrollButtons)
        found->addWidget(new ScrollButtons(m_results));
    setBody(vbox({evenRow(buttons), filterCard(), found}));
    refresh();
}

QWidget* DocumentSearch::filterCard()
{
    QWidget* years = field("EJERCICIO:", m_years);
    QWidget* modes = field("BUSCAR :", m_modes);
    years->setFixedWidth(ChoiceWidth);
    modes->setFixedWidth(ChoiceWidth);
    QSizePolicy keepsItsPlace = m_prompt->sizePolicy();
    keepsItsPlace.setRetainSizeWhenHidden(true);
    m_prompt->setSizePolicy(keepsItsPlace);
    QWidget* filters = card(hbox({years, modes, grow(m_prompt)}, theme::Margin));
    modes->setVisible(m_setup.modes.size() > 1);
    return filters;
}

void DocumentSearch::opened()
{
    // With no control in focus the bare letters press their buttons, and a stray Enter presses nothing.
    setFocus();
    clear();
    if (m_setup.opensOnToday) {
        const QDate today = m_context.desktop.today();
        m_list(mode(), SearchTerms{today.year(), *m_setup.opensOnToday, formatDate(today)});
    }
}

void DocumentSearch::chooseCriterion(size_t position)
{
    m_criterion = position;
    m_asksForText = true;
    m_text->clear();
    refresh();
    clear();
    m_text->setFocus();
    const bool byDate = criteria()[position].field.match == SearchField::Date;
    if (byDate)
        m_text->setValue(formatDate(calendario(m_context, m_text)));
    if (byDate || !m_setup.waitsForTyping)
        search();
}

void DocumentSearch::changeYear()
{
    m_asksForText = false;
    refresh();
    clear();
}

void DocumentSearch::changeMode()
{
    m_text->clear();
    refresh();
    clear();
    if (Button* byNumber = m_criterionButtons.front(); byNumber->isEnabled())
        byNumber->setFocus();
    else if (m_asksForText)
        m_text->setFocus();
}

void DocumentSearch::search()
{
    m_results->setPlaceholder("No hay resultados en el ejercicio " + m_years->currentText());
    m_list(mode(), SearchTerms{m_years->currentText().toInt(), criteria()[m_criterion.value()].field,
                               m_text->value()});
}

void DocumentSearch::clear()
{
    m_results->setPlaceholder(m_asksForText ? "Escriba el dato que desea buscar"
                                            : "Elija arriba por qué dato desea buscar");
    m_list(mode(), std::nullopt);
}

void DocumentSearch::refresh()
{
    m_prompt->setVisible(m_asksForText);
    for (size_t position = 0; position < criteria().size(); ++position) {
        m_criterionButtons[position]->setFace(criteria()[position].face);
        m_criterionButtons[position]->setChosen(position == m_criterion);
    }
}

} // namespace tarvelo
