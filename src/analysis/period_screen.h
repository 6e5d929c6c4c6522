#pragma once

#include "analysis/bar_chart.h"
#include "analysis/name_filter.h"
#include "analysis/period_bar.h"
#include "analysis/selection.h"
#include "core/article_kind.h"
#include "documents/list_parts.h"
#include "informes/report_data.h"
#include "ui/screen.h"

namespace tarvelo {

class Grid;

/// What an analysis is about: the texts that its screens share.
struct Subject {
    QString heading;
    /// The captions of the totals under the list; the last is the result.
    std::vector<QString> totals;
    QString nothingFound;
    QString nothingToPrint;
    QString nothingToChart;
    ChartText chart;
};

namespace subjects {
extern const Subject Ganancias;
extern const Subject Gastos;
extern const Subject Traspasos;
} // namespace subjects

/// A period and a filter over a list, with its totals, IMPRIMIR, GRAFICA and VOLVER.
class PeriodScreen : public Screen {
protected:
    struct Setup {
        QString name;
        const Subject& subject;
        /// Tells apart the screens of one subject, such as "POR VENTAS".
        QString breakdown;
        NameFilter* filter;
    };

    /// What a query found.
    struct Result {
        bool found = false;
        /// One per caption of Subject::totals.
        std::vector<Money> totals;
        /// Shown beside the totals and on every print.
        QStringList remarks;
    };

    /// What a screen adds to the common controls.
    struct Parts {
        Grid* list;
        /// Laid out beside the list.
        std::vector<Cell> beside;
        QWidget* filter = nullptr;
        std::vector<QWidget*> buttons;
    };

    PeriodScreen(Context& context, QWidget* parent, const Setup& setup);
    void arrange(const Parts& parts);

    /// Fills the lists with what the selection takes.
    virtual Result load(const Selection& selection) = 0;
    virtual void clearLists() = 0;
    /// One amount per series of the chart.
    virtual std::vector<Money> calculosgraf(const Selection& selection) = 0;
    /// Runs only while there is something to print.
    virtual void imprimir() = 0;

    /// What the controls ask for at this moment.
    virtual Selection wanted() const;
    /// The filters in force, as prints state them.
    virtual QStringList filterTexts() const;
    virtual bool mayChart() const;

    /// Runs the query again.
    void buscar();
    virtual void refresh();
    /// A report with no rows yet that states the period, the filters and the remarks.
    ReportData newReport() const;
    /// Shows a row's article, if it has one.
    void openArticle(const std::optional<ArticleKey>& article);
    void focusImprimir() { m_imprimir->setFocus(); }

    void opened() override;

    Context& context() const { return m_context; }
    Store& store() const { return m_context.store; }
    PeriodBar& periodBar() const { return *m_periodBar; }
    bool hasRows() const { return m_result.found; }

private:
    void limpiar();
    void grafica();
    Datasheet datasheet();

    Context& m_context;
    const Subject& m_subject;
    Selection m_shown;
    Result m_result;

    PeriodBar* m_periodBar;
    NameFilter* m_filter;
    Grid* m_list = nullptr;
    Readout* m_dates = new Readout("Fechas :", Readout::Header);
    TotalsBar* m_totals = new TotalsBar(m_subject.totals);
    Button* m_imprimir;
    Button* m_grafica = button({"&GRAFICA", "bar-chart-line"}, [this] { grafica(); });
};

} // namespace tarvelo
