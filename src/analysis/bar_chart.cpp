#include "analysis/bar_chart.h"

#include "ui/screen.h"

#include <QLabel>
#include <QPainter>

namespace tarvelo {
namespace {

constexpr int LineHeight = 22;
constexpr int LegendColumns = 6;
constexpr int WidestBar = 96;
constexpr int Swatch = 12;

std::vector<QColor> coloursOf(const Datasheet& sheet)
{
    const int count = int(sheet.series.size());
    if (sheet.ordered)
        return theme::shades(count);
    std::vector<QColor> colours;
    for (int series = 0; series < count; ++series)
        colours.push_back(theme::Series[size_t(series) % std::size(theme::Series)]);
    return colours;
}

QString axisLabel(Money amount)
{
    return amount.toString().section(u',', 0, 0);
}

QString barLabel(Money amount)
{
    return amount.toString().chopped(2);
}

class ChartScreen : public Screen {
public:
    ChartScreen(QWidget* parent, const ChartText& text, const QString& period, const QStringList& filters,
                Datasheet sheet)
        : Screen(parent, text.name, text.heading, Dialog)
    {
        auto* shown = new Readout("Periodo :", Readout::Header);
        shown->setText(period);
        addToHeader(shown);
        QLabel* narrowedBy = label(filters.join("  ·  "), Look::Caption);
        narrowedBy->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setBody(vbox(
            {card(vbox({hbox({label("€", Look::Section), grow(narrowedBy)}), new BarChart(std::move(sheet))},
                       0)),
             hbox({spacer(), escapeButton()})}));
    }
};

} // namespace

/// The axes and the bars, measured for one painting.
class BarChart::Plot {
public:
    Plot(QPainter& painter, const Datasheet& sheet, const std::vector<QColor>& colours, const QRect& area)
        : m_painter(painter), m_sheet(sheet), m_colours(colours), m_axis(ValueAxis::of(sheet))
    {
        const int axisWidth = qMax(widthOf(axisLabel(m_axis.lowest)), widthOf(axisLabel(m_axis.highest)));
        m_area = area.adjusted(axisWidth + theme::Gap, 0, 0, -LineHeight);
        m_groupWidth = m_area.width() / double(qMax(sheet.categories.size(), 1));
        m_barWidth = qMin<double>(WidestBar, 0.9 * m_groupWidth / double(qMax(sheet.series.size(), 1)));

        int widestLabel = 0;
        for (const std::vector<Money>& category : sheet.values) {
            for (const Money value : category)
                widestLabel = qMax(widestLabel, widthOf(barLabel(value)));
        }
        m_turnsLabels = widestLabel + 2 > m_barWidth;
        m_labelRoom = m_turnsLabels ? widestLabel + theme::Gap : LineHeight;
        m_area.setTop(m_area.top() + m_labelRoom);
    }

    void paint() const
    {
        for (qsizetype category = 0; category < m_sheet.categories.size(); ++category) {
            m_painter.setPen(theme::Ink);
            m_painter.drawText(QRectF(leftOf(category), m_area.bottom() + 4, m_groupWidth, LineHeight),
                               Qt::AlignCenter, m_sheet.categories[category]);
        }
        for (Money mark = m_axis.lowest; mark <= m_axis.highest; mark += m_axis.step)
            paintMark(mark);
        for (qsizetype category = 0; category < m_sheet.categories.size(); ++category) {
            for (qsizetype series = 0; series < m_sheet.series.size(); ++series)
                paintBar(category, series);
        }
    }

private:
    int widthOf(const QString& text) const { return m_painter.fontMetrics().horizontalAdvance(text); }
    double leftOf(qsizetype category) const { return m_area.left() + double(category) * m_groupWidth; }

    int yOf(Money value) const
    {
        const qint64 span = (m_axis.highest - m_axis.lowest).cents();
        return m_area.bottom()
               - int(roundedQuotient((value - m_axis.lowest).cents() * m_area.height(), span));
    }

    void paintMark(Money mark) const
    {
        const int y = yOf(mark);
        m_painter.fillRect(m_area.left(), y, m_area.width(), 1,
                           mark.isZero() ? theme::Muted : theme::DeepGround);
        m_painter.setPen(theme::Muted);
        m_painter.drawText(QRect(0, y - LineHeight / 2, m_area.left() - theme::Gap, LineHeight),
                           Qt::AlignRight | Qt::AlignVCenter, axisLabel(mark));
    }

    void paintBar(qsizetype category, qsizetype series) const
    {
        const Money value = m_sheet.values[size_t(category)][size_t(series)];
        const double inset = (m_groupWidth - m_barWidth * double(m_sheet.series.size())) / 2;
        const int left = qRound(leftOf(category) + inset + m_barWidth * double(series));
        const int top = qMin(yOf(value), yOf({}));
        const QRect bar(left + 1, top, int(m_barWidth) - 2, qAbs(yOf(value) - yOf({})));
        m_painter.fillRect(bar, m_colours[size_t(series)]);

        // The amount of a negative bar stands on the zero line, where there is always room.
        m_painter.save();
        m_painter.setPen(theme::Ink);
        m_painter.translate(bar.left(), top);
        if (m_turnsLabels) {
            m_painter.rotate(-90);
            m_painter.drawText(QRect(4, 0, m_labelRoom, bar.width()), Qt::AlignVCenter, barLabel(value));
        } else {
            m_painter.drawText(QRect(0, -LineHeight, bar.width(), LineHeight), Qt::AlignCenter,
                               barLabel(value));
        }
        m_painter.restore();
    }

    QPainter& m_painter;
    const Datasheet& m_sheet;
    const std::vector<QColor>& m_colours;
    const ValueAxis m_axis;
    QRect m_area;
    double m_groupWidth;
    double m_barWidth;
    int m_labelRoom;
    bool m_turnsLabels;
};

BarChart::BarChart(Datasheet sheet) : m_sheet(std::move(sheet)), m_colours(coloursOf(m_sheet))
{
    setAccessibleName("GRAFICA");
}

void BarChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(theme::font(12));
    const int legendHeight = LineHeight * int((m_sheet.series.size() + LegendColumns - 1) / LegendColumns);
    Plot(painter, m_sheet, m_colours, rect().adjusted(0, 0, 0, -legendHeight - theme::Gap)).paint();
    paintLegend(painter, rect().adjusted(0, height() - legendHeight, 0, 0));
}

void BarChart::paintLegend(QPainter& painter, const QRect& area) const
{
    const int count = int(m_sheet.series.size());
    const int entryWidth = area.width() / LegendColumns;
    const int left = area.center().x() - qMin(count, LegendColumns) * entryWidth / 2 + theme::Margin;
    painter.setPen(theme::Ink);
    for (int series = 0; series < count; ++series) {
        const QRect entry(left + series % LegendColumns * entryWidth,
                          area.top() + series / LegendColumns * LineHeight, entryWidth, LineHeight);
        painter.fillRect(entry.left(), entry.top() + (LineHeight - Swatch) / 2, Swatch, Swatch,
                         m_colours[size_t(series)]);
        painter.drawText(entry.adjusted(Swatch + 6, 0, 0, 0), Qt::AlignVCenter, m_sheet.series[series]);
    }
}

void showChart(QWidget* parent, const ChartText& text, const QString& period, const QStringList& filters,
               Datasheet sheet)
{
    ChartScreen(parent, text, period, filters, std::move(sheet)).exec();
}

} // namespace tarvelo
