#pragma once

#include "core/failure.h"

#include <QColor>
#include <QHash>
#include <QMarginsF>
#include <QSizeF>

#include <optional>
#include <vector>

// A layout file, read and checked. docs/layouts.md describes the format. All lengths are millimetres.

namespace tarvelo {

class LayoutError : public Failure {
public:
    using Failure::Failure;
};

/// Texts by the name under which a layout shows them, as in "Total: {TOTAL}".
using ReportValues = QHash<QString, QString>;

/// What a node hands down to its children.
struct TextStyle {
    double points = 9;
    bool bold = false;
    bool struck = false;
    QColor colour = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft;
};

struct Node {
    enum Type { Space, Text, Image, Barcode, Rule, Row, Stack, Place };

    Type type = Space;
    /// The text, or for an image or a barcode the name of its value.
    QString content;
    std::vector<Node> children;
    TextStyle style;
    /// Shown only while this value is not empty; with a leading "!", only while it is.
    QString condition;
    /// Repeated for each row of the table of this name.
    QString each;
    /// The heading of the rows of the table of this name, among the nodes of a header or a summary: it goes
    /// on the page of the first row, and again on each page to which the rows run on.
    QString heads;

    double x = 0;
    double y = 0;
    std::optional<double> width;
    std::optional<double> height;
    QMarginsF padding;
    double gap = 0;
    double thickness = 0;
    QColor fill;
    QColor border;
    bool wraps = false;
    bool turned = false;
};
using Section = std::vector<Node>;

/// The positions of a sheet of labels, filled row by row from the page's margin.
struct LabelGrid {
    int columns = 1;
    int rows = 1;
    QSizeF size;
    QSizeF pitch;
};

struct ReportLayout {
    /// Reads `<name>.json` and the files that it extends. Throws LayoutError.
    static ReportLayout load(const QString& folder, const QString& name);

    QString name;
    double pageWidth = 0;
    /// Nothing on a roll, where the one page is as long as its content.
    std::optional<double> pageHeight;
    QMarginsF margins;
    ReportValues values;
    std::optional<LabelGrid> grid;

    Section pageHeader;
    Section header;
    /// Over the first row of each page.
    Section headings;
    /// Once per row.
    Node detail;
    Section summary;
    Section pageFooter;
};

} // namespace tarvelo
