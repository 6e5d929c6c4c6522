#pragma once

#include "analysis/chart.h"

#include <QWidget>

namespace tarvelo {

/// Draws a datasheet as upright bars, each with its amount, over a legend. It takes no input.
class BarChart : public QWidget {
public:
    explicit BarChart(Datasheet sheet);

    const Datasheet& sheet() const { return m_sheet; }

    QSize sizeHint() const override { return {700, 380}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    class Plot;

    void paintLegend(QPainter& painter, const QRect& area) const;

    Datasheet m_sheet;
    std::vector<QColor> m_colours;
};

/// What tells the three chart screens apart.
struct ChartText {
    /// The object name.
    QString name;
    QString heading;
    QStringList series;
};

/// `filters` says what narrows the bars, as the prints do.
void showChart(QWidget* parent, const ChartText& text, const QString& period, const QStringList& filters,
               Datasheet sheet);

} // namespace tarvelo
