#pragma once

#include "informes/report_data.h"

#include <QFontMetricsF>
#include <QImage>

class QPainter;

namespace tarvelo {

/// Where a node finds its values: in the innermost row that has the name.
struct Scope {
    const ReportValues* values = nullptr;
    const Scope* outer = nullptr;

    QString value(const QString& name) const;
    /// The text with each "{NAME}" replaced.
    QString expand(const QString& text) const;
    bool shows(const Node& node) const;
};

/// Measures and paints the nodes of a layout, alike on every device. The painter's unit is the millimetre.
class NodePainter {
public:
    explicit NodePainter(const QHash<QString, ReportRows>& tables);

    double height(const Node& node, double width, const Scope& scope) const;
    void paint(QPainter& painter, const Node& node, QRectF area, const Scope& scope) const;

private:
    struct Child {
        const Node* node;
        Scope scope;
        QRectF area;
    };

    std::vector<Child> arrange(const Node& parent, double width, const Scope& scope) const;
    double contentHeight(const Node& node, double width, const Scope& scope) const;
    QStringList linesOf(const Node& node, const QString& text, double width, double scale) const;

    void paintChildren(QPainter& painter, const Node& node, const QRectF& area, const Scope& scope) const;
    void paintText(QPainter& painter, const Node& node, const QRectF& area, const QString& text) const;
    void paintImage(QPainter& painter, const Node& node, const QRectF& area, const QString& path) const;

    const QHash<QString, ReportRows>& m_tables;
    /// Regular and bold.
    std::array<QFontMetricsF, 2> m_metrics;
    mutable QHash<QString, QImage> m_images;
};

} // namespace tarvelo
