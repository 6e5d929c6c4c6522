#include "analysis/period_screen.h"

#include "articles/article_screen.h"
#include "ui/grid.h"

namespace tarvelo {

const Subject subjects::Ganancias{
    .heading = "GANANCIAS",
    .totals = {"VENTAS :", "COSTES :", "TOTAL :"},
    .nothingFound = "No hay ventas en este periodo",
    .nothingToPrint = "NO EXISTEN GANANCIAS PARA IMPRIMIR",
    .nothingToChart = "NO EXISTEN GANANCIAS PARA LA CONSTRUCION DEL GRAFICO",
    .chart = {"frmgraficos", "GANANCIAS", {"VENTAS", "COSTES"}},
};

const Subject subjects::Gastos{
    .heading = "GASTOS",
    .totals = {"BASE :", "I.V.A. :", "TOTAL :"},
    .nothingFound = "No hay compras en este periodo",
    .nothingToPrint = "NO EXISTEN GASTOS PARA IMPRIMIR",
    .nothingToChart = "NO EXISTEN GASTOS PARA LA CONSTRUCION DEL GRAFICO",
    .chart = {"frmgraficosp", "GASTOS", {"GASTOS"}},
};

const Subject subjects::Traspasos{
    .heading = "TRASPASOS",
    .totals = {"TOTAL :"},
    .nothingFound = "No hay traspasos en este periodo",
    .nothingToPrint = "NO HAY TRASPASOS PARA IMPRIMIR",
    .nothingToChart = "NO EXISTEN TRASPASOS PARA LA CONSTRUCION DEL GRAFICO",
    .chart = {"frmgraficost", "TRANSPASOS", {"GASTOS"}},
};

PeriodScreen::PeriodScreen(Context& context, QWidget* parent, const Setup& setup)
    : Screen(parent, setup.name, setup.subject.heading, Full), m_context(context), m_subject(setup.subject),
      m_periodBar(new PeriodBar(context)), m_filter(setup.filter)
{
    addToHeader(m_dates);
    addToHeader(label(setup.breakdown, Look::HeaderValue));
    m_imprimir = button(faces::Imprimir, [this] {
        if (require(hasRows(), nullptr, m_subject.nothingToPrint, 1500ms))
            imprimir();
    });
    on(m_filter, &NameFilter::chosen, [this] { buscar(); });
    on(m_periodBar, &PeriodBar::chosen, [this] { buscar(); });
    on(m_periodBar, &PeriodBar::pickingDate, [this] { limpiar(); });
    on(m_periodBar, &PeriodBar::modeChanged, [this] {
        m_filter->reset();
        limpiar();
    });
}

void PeriodScreen::arrange(const Parts& parts)
{
    m_list = parts.list;
    std::vector<Cell> lists{grow(m_list)};
    lists.insert(lists.end(), parts.beside.begin(), parts.beside.end());
    std::vector<QWidget*> buttons = parts.buttons;
    buttons.insert(buttons.end(), {m_grafica, m_imprimir->setMain(), escapeButton()});
    const std::vector<Cell> criteria{m_periodBar, parts.filter ? grow(parts.filter) : spacer(),
                                     grow(m_filter)};
    setBody(vbox({card(hbox(criteria, theme::Margin)), grow(hbox(lists)), m_totals, evenRow(buttons)}));
}

Selection PeriodScreen::wanted() const
{
    return {m_periodBar->dates(), m_filter->value()};
}

QStringList PeriodScreen::filterTexts() const
{
    return {m_filter->description()};
}

bool PeriodScreen::mayChart() const
{
    return !m_periodBar->isRangeMode();
}

void PeriodScreen::buscar()
{
    // A query that fails must not leave the former rows under the new period.
    limpiar();
    if (const Selection selection = wanted(); selection.dates.isValid()) {
        m_result = load(selection);
        m_shown = selection;
        refresh();
    }
}

void PeriodScreen::refresh()
{
    m_totals->setTotals(m_result.totals, m_result.remarks);
    m_dates->setVisible(m_shown.dates.isValid());
    m_dates->setText(formatPeriod(m_shown.dates));
    m_list->setPlaceholder(m_shown.dates.isValid()      ? m_subject.nothingFound
                           : m_periodBar->isRangeMode() ? "Indique la primera y la última fecha"
                                                        : "Elija un periodo");
    m_grafica->setEnabled(mayChart());
}

ReportData PeriodScreen::newReport() const
{
    const QStringList filters = filterTexts();
    const QStringList criteria = QStringList{"Periodo : " + formatPeriod(m_shown.dates)} + filters;
    return {.values = {{"FECH1", formatDate(m_shown.dates.from)},
                       {"FECH2", formatDate(m_shown.dates.to)},
                       {"FILTERS", criteria.join("  ·  ")},
                       {"FILTER_LINES", filters.join(u'\n')},
                       {"REMARKS", m_result.remarks.join(u'\n')}}};
}

void PeriodScreen::openArticle(const std::optional<ArticleKey>& article)
{
    if (article)
        viewArticle(m_context, this, *article);
}

void PeriodScreen::opened()
{
    setFocus();
    buscar();
}

void PeriodScreen::limpiar()
{
    clearLists();
    m_result = {.totals = std::vector<Money>(m_subject.totals.size())};
    m_shown = {};
    refresh();
}

void PeriodScreen::grafica()
{
    const bool chartable = hasRows() && m_periodBar->period() != Period::Range;
    if (!require(chartable, nullptr, m_subject.nothingToChart, 1500ms))
        return;
    // Other tills may have sold meanwhile: the bars and the totals behind them must agree.
    buscar();
    showChart(this, m_subject.chart, formatPeriod(m_shown.dates), filterTexts(), datasheet());
}

Datasheet PeriodScreen::datasheet()
{
    Datasheet sheet{.series = m_subject.chart.series};
    const auto add = [&](const QString& category, DateRange dates) {
        Selection part = m_shown;
        part.dates = dates;
        sheet.categories << category;
        sheet.values.push_back(calculosgraf(part));
    };
    const Period period = m_periodBar->period();
    if (period == Period::Diario || period == Period::Mensual) {
        add(period == Period::Diario ? "DIARIO" : "MENSUAL", m_shown.dates);
    } else {
        for (const DateRange& month : monthsOf(m_shown.dates))
            add(monthName(month.from), month);
    }
    if (period != Period::Anual)
        return sheet;
    Datasheet months = sheet.transposed();
    months.ordered = true;
    return months;
}

} // namespace tarvelo
