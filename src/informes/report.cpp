#include "informes/report.h"

#include "informes/node_painter.h"

namespace tarvelo {
namespace {

class Report {
public:
    Report(ReportLayout layout, ReportData data) : m_layout(std::move(layout)), m_data(std::move(data))
    {
        if (m_layout.grid)
            fillGrid(*m_layout.grid);
        else
            flow();
    }
    Q_DISABLE_COPY_MOVE(Report)

    int pageCount() const { return int(m_pages.size()); }
    QSizeF pageSize() const
    {
        // A roll is cut where its content ends, even when that makes it wider than long.
        return {m_layout.pageWidth, m_layout.pageHeight.value_or(m_y + m_layout.margins.bottom())};
    }

    void paintPage(QPainter& painter, int page) const
    {
        const ReportValues numbers{{"PAGE", QString::number(page + 1)},
                                   {"PAGES", QString::number(pageCount())}};
        const Scope pageScope{&numbers, &m_scope};
        for (const Placed& placed : m_pages.at(size_t(page)))
            m_painter.paint(painter, *placed.node, placed.area, {placed.row, &pageScope});
    }

private:
    struct Placed {
        const Node* node;
        const ReportValues* row;
        QRectF area;
    };
    using Bands = std::vector<Placed>;

    void fillGrid(const LabelGrid& grid)
    {
        const int perPage = grid.columns * grid.rows;
        int position = 0;
        for (const ReportValues& row : m_data.rows) {
            if (position == 0)
                m_pages.emplace_back();
            const int line = position / grid.columns;
            const QPointF corner(m_layout.margins.left() + (position % grid.columns) * grid.pitch.width(),
                                 m_layout.margins.top() + line * grid.pitch.height());
            if (!row.isEmpty())
                m_pages.back().push_back({&m_layout.detail, &row, QRectF(corner, grid.size)});
            position = (position + 1) % perPage;
        }
    }

    void flow()
    {
        const Bands footer = measured(m_layout.pageFooter);
        const Bands headings = measured(m_layout.headings);
        m_bottom = m_layout.pageHeight ? *m_layout.pageHeight - m_layout.margins.bottom() - heightOf(footer)
                                       : qInf();

        startPage();
        addBreaking(measured(m_layout.header));
        bool headed = false;
        for (const ReportValues& row : m_data.rows) {
            const Bands detail{measured(m_layout.detail, &row)};
            if (makeRoom(heightOf(detail) + (headed ? 0 : heightOf(headings))) || !headed)
                add(headings);
            headed = true;
            add(detail);
        }
        if (!headed)
            add(headings);
        addBreaking(measured(m_layout.summary));

        if (!m_layout.pageHeight) {
            add(footer);
            return;
        }
        for (Bands& page : m_pages)
            append(page, footer, m_bottom);
    }

    Placed measured(const Node& node, const ReportValues* row) const
    {
        const double width = node.width.value_or(m_layout.pageWidth - m_layout.margins.left()
                                                 - m_layout.margins.right() - node.x);
        return {&node, row,
                QRectF(m_layout.margins.left() + node.x, node.y, width,
                       m_painter.height(node, width, {row, &m_scope}))};
    }

    Bands measured(const Section& section) const
    {
        Bands bands;
        const auto take = [&](const Node& node, const ReportValues* row) {
            if (Scope{row, &m_scope}.shows(node))
                bands.push_back(measured(node, row));
        };
        for (const Node& node : section) {
            if (node.each.isEmpty()) {
                take(node, nullptr);
            } else if (const auto table = m_data.tables.constFind(node.each); table != m_data.tables.cend()) {
                for (const ReportValues& row : *table)
                    take(node, &row);
            }
        }
        return bands;
    }

    static double heightOf(const Bands& bands)
    {
        double height = 0;
        for (const Placed& band : bands)
            height += band.area.bottom();
        return height;
    }

    static double append(Bands& page, const Bands& bands, double y)
    {
        for (const Placed& band : bands) {
            page.push_back({band.node, band.row, band.area.translated(0, y)});
            y += band.area.bottom();
        }
        return y;
    }

    void add(const Bands& bands) { m_y = append(m_pages.back(), bands, m_y); }

    void addBreaking(const Bands& bands)
    {
        std::optional<Placed> heading;
        for (auto band = bands.begin(); band != bands.end(); ++band) {
            const bool headsNext = !band->node->heads.isEmpty() && std::next(band) != bands.end()
                                   && std::next(band)->node->each == band->node->heads;
            if (headsNext) {
                makeRoom(band->area.bottom() + std::next(band)->area.bottom());
                add({*band});
                // On a new page it goes under the page header without the space before it.
                heading = *band;
                heading->area.moveTop(0);
                continue;
            }
            const bool continuesTable = heading && band->node->each == heading->node->heads;
            if (!continuesTable)
                heading.reset();
            if (makeRoom(band->area.bottom()) && continuesTable)
                add({*heading});
            add({*band});
        }
    }

    /// Returns whether that took a new page.
    bool makeRoom(double height)
    {
        const bool full = m_y + height > m_bottom && m_y > m_top;
        if (full)
            startPage();
        return full;
    }

    void startPage()
    {
        m_pages.emplace_back();
        m_y = m_layout.margins.top();
        add(measured(m_layout.pageHeader));
        m_top = m_y;
    }

    const ReportLayout m_layout;
    const ReportData m_data;
    const Scope m_layoutScope{&m_layout.values};
    const Scope m_scope{&m_data.values, &m_layoutScope};
    const NodePainter m_painter{m_data.tables};
    std::vector<Bands> m_pages;
    double m_top = 0;
    double m_bottom = 0;
    double m_y = 0;
};

} // namespace

PrintJob layOut(ReportLayout layout, ReportData data)
{
    const QString name = layout.name;
    const auto report = std::make_shared<const Report>(std::move(layout), std::move(data));
    return {name, report->pageSize(), report->pageCount(),
            [report](QPainter& painter, int page) { report->paintPage(painter, page); }};
}

} // namespace tarvelo
