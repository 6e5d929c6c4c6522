#pragma once

#include "masters/record_screen.h"
#include "masters/search_list.h"

namespace tarvelo {

/// A RecordScreen that searches in a list of its own. While the user types, the form shows the first record
/// found; a click narrows the list to that record. A Record has its key in `code`.
template <class Record>
class ListedRecordScreen : public RecordScreen {
protected:
    using Key = decltype(Record::code);

    ListedRecordScreen(Context& context, QWidget* parent, const Setup& setup,
                       typename SearchList<Record>::Columns columns, const QString& prompt = SearchPrompt)
        : RecordScreen(context, parent, setup), m_list(new SearchList<Record>(std::move(columns), prompt))
    {
        on(m_list->box(), &QLineEdit::textEdited, [this] { searchEdited(); });
        on(m_list->table(), &Grid::chosen, [this](int index) {
            if (mode() != Mode::View)
                settleOn(m_list->table()->at(index).code.value());
        });
    }

    virtual std::optional<Record> read(Key code) = 0;
    virtual std::vector<Record> find(const QString& text) = 0;
    virtual void display(const Record& record) = 0;
    /// Enables and shows what state() calls for, besides the list.
    virtual void refreshFields() = 0;
    /// Runs before each search; false calls it off.
    virtual bool chooseCriterion() { return true; }
    virtual void searchEdited() { showResults(find(m_list->box()->value())); }

    SearchList<Record>* list() const { return m_list; }
    /// The record in the form, as it was stored.
    const Record& record() const { return m_record; }

    void showResults(std::vector<Record> found)
    {
        setRecord(found.empty() ? Record() : found.front());
        m_list->showRows(std::move(found));
    }

    void setRecord(const Record& record)
    {
        m_record = record;
        display(record);
    }

    void opened() override
    {
        RecordScreen::opened();
        if (mode() == Mode::Pick)
            search();
    }

private:
    bool load(int key) final
    {
        const std::optional<Record> stored = key ? read(Key(key)) : std::nullopt;
        showResults(stored ? std::vector{*stored} : std::vector<Record>());
        m_list->table()->select(stored ? 0 : -1);
        return stored.has_value();
    }

    void search() final
    {
        if (!chooseCriterion())
            return;
        enter(State::Searching);
        m_list->startSearch();
    }

    void refreshForm() final
    {
        if (state() != State::Searching)
            m_list->endSearch();
        m_list->setEnabled(!isEditing());
        m_list->table()->setPlaceholder(isEditing()            ? "Rellene los datos y pulse GUARDAR"
                                        : mode() == Mode::View ? "Estos datos se han eliminado"
                                                               : "Pulse BUSCAR para ver los datos guardados");
        refreshFields();
    }

    SearchList<Record>* m_list;
    Record m_record;
};

} // namespace tarvelo
