#pragma once

#include "documents/list_parts.h"
#include "informes/report_data.h"
#include "ui/calendario.h"
#include "ui/grid.h"
#include "ui/screen.h"

namespace tarvelo {

/// The documents of a range of dates over three sums: searched as the user types, opened and printed.
class DocumentList : public Screen {
protected:
    struct Setup {
        QString name;
        QString heading;
        QString fromCaption;
        QString toCaption;
        std::array<QString, 3> sumCaptions;
        Face print = faces::Imprimir;
        Face back = faces::Volver;
    };

    /// What one list adds to the common controls.
    struct Extras {
        /// Beside the dates.
        std::vector<Cell> filters;
        /// Between the filters and the rows.
        QWidget* bar = nullptr;
        /// Before the print button.
        std::vector<QWidget*> buttons;
    };

    /// What goes with the rows, the same on the screen and on paper.
    struct Summary {
        std::array<Money, 3> sums;
        bool printable = false;
        /// A warning about the rows, printed on every page.
        QString notice;
        /// What the sums leave out.
        QStringList remarks;
    };

    DocumentList(Context& context, QWidget* parent, Setup setup);
    void arrange(Grid* list, const Extras& extras);

    /// Fills the list by the filters on show. Call search() instead.
    virtual Summary load() = 0;
    virtual void openDocument(int index) = 0;
    virtual void print() = 0;
    /// Opens the row's document and then searches again, since it may have been changed there.
    virtual void chooseRow(int index);
    virtual void leave() { done(Rejected); }

    void search();
    /// For a list that has been emptied without a search.
    void clearSummary();
    /// A listing of the rows with the summary on show, headed by the range and the other filters.
    ReportData reportData(const DateRange& range, const QStringList& filters, ReportRows rows) const;

    Context& context() const { return m_context; }
    Store& store() const { return m_context.store; }
    DateRange dates() const { return {m_from->value(), m_to->value()}; }
    std::array<DateField*, 2> dateFields() const { return {m_from, m_to}; }
    Button* printButton() const { return m_print; }
    Button* backButton() const { return m_back; }

    void opened() override;

private:
    QWidget* filterCard(const std::vector<Cell>& filters);
    void showSummary();

    Context& m_context;
    const Setup m_setup;
    Summary m_summary;

    DateField* m_from = new DateField(m_context, "CALENDARIO");
    DateField* m_to = new DateField(m_context, "CALENDARIO");
    Grid* m_list = nullptr;
    TotalsBar* m_totals = new TotalsBar(m_setup.sumCaptions);
    Button* m_print = button(m_setup.print, [this] { print(); })->setMain();
    Button* m_back = escapeButton(m_setup.back, [this] { leave(); });
};

} // namespace tarvelo
