#pragma once

#include "documents/search_terms.h"
#include "ui/boxes.h"
#include "ui/context.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/screen.h"

namespace tarvelo {

struct SearchCriterion {
    Face face;
    SearchField field;
};

/// One way of looking at the documents. All the modes of a search have the same number of criteria, and a
/// change of mode keeps the position of the active one.
struct SearchView {
    QString name;
    std::vector<SearchCriterion> criteria;
};

struct SearchSetup {
    QString name;
    QString heading;
    QStringList years;
    /// "BUSCAR :" offers them when there are several.
    std::vector<SearchView> modes;
    /// Opens on today's documents, found by this field.
    std::optional<SearchField> opensOnToday;
    /// A name criterion lists nothing until something is typed, instead of the whole year.
    bool waitsForTyping = false;
    bool hasScrollButtons = false;
};

/// The dialog that finds a stored document of one year by one criterion. Use searchDocument().
class DocumentSearch : public Screen {
public:
    /// Fills the results for a mode; without terms it empties them.
    using Lister = std::function<void(size_t mode, const std::optional<SearchTerms>& terms)>;

    /// It is accepted when a row of `results` is chosen.
    DocumentSearch(Context& context, QWidget* parent, SearchSetup setup, Grid* results, Lister list);

protected:
    void opened() override;

private:
    QWidget* filterCard();
    size_t mode() const { return size_t(m_modes->currentIndex()); }
    const std::vector<SearchCriterion>& criteria() const { return m_setup.modes[mode()].criteria; }

    void chooseCriterion(size_t position);
    void changeYear();
    void changeMode();
    void search();
    void clear();
    void refresh();

    Context& m_context;
    const SearchSetup m_setup;
    const Lister m_list;
    std::optional<size_t> m_criterion;
    bool m_asksForText = false;

    Grid* m_results;
    ChoiceBox* m_years = new ChoiceBox;
    ChoiceBox* m_modes = new ChoiceBox;
    TextBox* m_text = new TextBox(40);
    QWidget* m_prompt = field("INTRODUZCA EL DATO A BUSCAR :", m_text);
    std::vector<Button*> m_criterionButtons;
};

template <class Row>
using SearchColumns = std::vector<typename Table<Row>::Column>;

/// Returns the `number` of the row that the user chooses. `columns` holds one set per mode.
template <class Row>
auto searchDocument(Context& context, QWidget* parent, const SearchSetup& setup,
                    std::vector<Row> (*find)(Store&, const SearchTerms&),
                    const std::vector<SearchColumns<Row>>& columns) -> std::optional<decltype(Row::number)>
{
    auto* results = new Table<Row>(setup.heading, columns.front());
    DocumentSearch dialog(context, parent, setup, results,
                          [&](size_t mode, const std::optional<SearchTerms>& terms) {
                              results->setColumns(columns.at(mode));
                              results->setRows(terms ? find(context.store, *terms) : std::vector<Row>());
                          });
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return results->at(results->currentIndex().row()).number;
}

} // namespace tarvelo
