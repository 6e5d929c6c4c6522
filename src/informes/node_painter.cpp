/*
 * Measures and paints a tree of layout nodes in millimetres. paint draws a node's fill, border and
 * content; for containers it goes through paintChildren to arrange, which picks the visible
 * children, repeats them per table row and places them. To place a child, arrange asks for its
 * height, which for a nested container calls arrange again. Measuring and painting share arrange
 * and linesOf, so a change to either affects both. Values are found through a chain of Scope
 * objects that point to the enclosing scope and into the tables, so these have to stay alive
 * meanwhile.
 */
#include "informes/node_painter.h"

#include "core/ean.h"
#include "ui/controls.h"
#include "ui/theme.h"

#include <QPainter>

#include <cmath>

namespace tarvelo {
namespace {

// Text is measured and drawn at one large size and scaled, so that no device's hinting moves it.
constexpr int FontUnits = 100;
// Line height and the distance from the top of a line to its baseline, in the units of the large
// font. Fixed numbers keep both independent of the metrics a device reports.
constexpr double LineUnits = 125;
constexpr double BaselineUnits = 99;
constexpr double BorderWidth = 0.2;

QFont fontOf(bool bold)
{
    QFont font = theme::font(FontUnits, bold ? QFont::Bold : QFont::Normal);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Shaping swaps in glyphs that have no character, which garbles text copied out of a PDF.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

/// Millimetres per font unit.
double scaleOf(const TextStyle& style)
{
    // A point is 1/72 inch and an inch is 25.4 mm, so 9 points are 3.175 mm, or 0.03175 mm per
    // unit.
    return style.points * 25.4 / 72 / FontUnits;
}

/// How much of the free space comes before the content.
double shareBefore(Qt::Alignment alignment, Qt::AlignmentFlag middle, Qt::AlignmentFlag end)
{
    // Multiplied by the free space this gives the offset: with 10 mm free, content starts at 5 mm
    // in the middle, at 10 mm at the end and at 0 otherwise.
    return alignment & middle ? 0.5 : alignment & end ? 1 : 0;
}

/// The dots of one module: as many as leave both quiet zones whole, unless that makes the bars too thin
/// for a scanner, which minds it more than narrow quiet zones.
int moduleWidth(int modules, int dots, double millimetres)
{
    constexpr int Ean8Modules = 67;
    constexpr double ThinnestBar = 0.15;
    const int quietZone = modules > Ean8Modules ? 11 : 7;
    const int roomy = dots / (modules + 2 * quietZone);
    // Both sides are multiplied by the dots to compare millimetres per module. With 95 modules on
    // 200 dots and 25 mm, roomy is 200 / 117 = 1 dot, or 0.125 mm, which is too thin; 200 / 95
    // gives 2 dots instead. The final qMax keeps a module from vanishing when there are fewer dots
    // than modules.
    const bool tooThin = roomy * millimetres < ThinnestBar * dots;
    return qMax(1, tooThin ? dots / modules : roomy);
}

/// Each module is a whole number of the device's dots; what is left over widens the quiet zones.
void paintBarcode(QPainter& painter, const QRectF& area, const QString& text)
{
    const QString modules = eanModules(text);
    if (modules.isEmpty())
        return;
    const QTransform toDots = painter.worldTransform();
    // A quarter turn makes m11 zero. The bars then advance along the height of the device
    // rectangle, whereas area.width() still measures their direction, because paint has already
    // swapped the sides.
    const bool upright = !qFuzzyIsNull(toDots.m11());
    const QRect dots = toDots.mapRect(area).toRect();
    const int length = upright ? dots.width() : dots.height();
    const int count = int(modules.size());
    const int module = moduleWidth(count, length, area.width());
    const int start = (length - module * count) / 2;

    painter.save();
    // From here on coordinates are device dots, so bar edges fall on whole dots; antialiasing is
    // off to keep them sharp.
    painter.setWorldTransform({});
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (qsizetype bar = modules.indexOf(u'1'); bar >= 0;) {
        // The added 0 ends a bar that reaches the last module, where indexOf would otherwise
        // return -1. It goes at the end, so the positions in modules stay valid.
        const qsizetype space = (modules + u'0').indexOf(u'0', bar);
        const int offset = start + int(bar) * module;
        const int width = int(space - bar) * module;
        painter.fillRect(upright
                             ? QRect(dots.left() + offset, dots.top(), width, dots.height())
                             : QRect(dots.left(), dots.bottom() + 1 - offset - width, dots.width(), width),
                         Qt::black);
        bar = modules.indexOf(u'1', space);
    }
    painter.restore();
}

} // namespace

QString Scope::value(const QString& name) const
{
    // The first scope that has the name wins, even with an empty value, so a row can blank out a
    // value of the outer scope. An unknown name gives an empty text.
    for (const Scope* scope = this; scope; scope = scope->outer) {
        if (scope->values) {
            if (const auto found = scope->values->find(name); found != scope->values->end())
                return *found;
        }
    }
    return {};
}

QString Scope::expand(const QString& text) const
{
    QString result;
    qsizetype done = 0;
    // The search runs over the original text, so braces inside an inserted value are not expanded
    // again. A brace that is not closed stays as written: with X = 1, "A{X}B{" becomes "A1B{".
    for (qsizetype open = text.indexOf(u'{'); open >= 0; open = text.indexOf(u'{', done)) {
        const qsizetype close = text.indexOf(u'}', open);
        if (close < 0)
            break;
        result += text.sliced(done, open - done) + value(text.sliced(open + 1, close - open - 1));
        done = close + 1;
    }
    return result + text.sliced(done);
}

bool Scope::shows(const Node& node) const
{
    if (node.condition.isEmpty())
        return true;
    // "NAME" shows the node when the value is not empty, "!NAME" when it is empty or unknown.
    const bool negated = node.condition.startsWith(u'!');
    return value(node.condition.sliced(negated ? 1 : 0)).isEmpty() == negated;
}

// Only a reference to the tables is kept, so they must outlive the painter. The metrics are
// indexed by the bold flag, hence regular first.
NodePainter::NodePainter(const QHash<QString, ReportRows>& tables)
    : m_tables(tables), m_metrics{QFontMetricsF(fontOf(false)), QFontMetricsF(fontOf(true))}
{}

double NodePainter::height(const Node& node, double width, const Scope& scope) const
{
    // A fixed height already includes the padding, which is added only to a measured height.
    if (node.height)
        return *node.height;
    const QMarginsF& padding = node.padding;
    return padding.top() + contentHeight(node, width - padding.left() - padding.right(), scope)
           + padding.bottom();
}

double NodePainter::contentHeight(const Node& node, double width, const Scope& scope) const
{
    if (node.type == Node::Text) {
        const double scale = scaleOf(node.style);
        const qsizetype lines =
            node.wraps ? linesOf(node, scope.expand(node.content), width, scale).size() : 1;
        return double(lines) * LineUnits * scale;
    }
    // A node without children is as high as its thickness; a container reaches down to its lowest
    // child.
    double bottom = node.thickness;
    for (const Child& child : arrange(node, width, scope))
        bottom = qMax(bottom, child.area.bottom());
    return bottom;
}

std::vector<NodePainter::Child> NodePainter::arrange(const Node& parent, double width,
                                                     const Scope& scope) const
{
    std::vector<Child> children;
    // Hidden children are dropped before any measuring, so they take up neither space nor a gap.
    const auto add = [&](const Node& node, const Scope& own) {
        if (own.shows(node))
            children.push_back({&node, own, {}});
    };
    for (const Node& node : parent.children) {
        if (node.each.isEmpty()) {
            add(node, scope);
        } else if (const auto table = m_tables.find(node.each); table != m_tables.end()) {
            // The child scopes point to the row and to the caller's scope, so the result must not
            // outlive either. A table without rows, like an unknown one, yields no child.
            for (const ReportValues& row : *table)
                add(node, {&row, &scope});
        }
    }

    // One gap is added because the loop subtracts one per child, though gaps lie only between
    // them. With width 100, gap 2 and children of 20, 30 and no width: 102 - 22 - 32 - 2 = 46 for
    // the flexible one.
    double freeWidth = width + parent.gap;
    int flexible = 0;
    for (const Child& child : children) {
        freeWidth -= child.node->width.value_or(0) + child.node->x + parent.gap;
        flexible += child.node->width ? 0 : 1;
    }
    QPointF next;
    for (Child& child : children) {
        const Node& node = *child.node;
        const double own =
            node.width.value_or(parent.type == Node::Row ? freeWidth / qMax(flexible, 1) : width - node.x);
        child.area = QRectF(next + QPointF(node.x, node.y), QSizeF(own, height(node, own, child.scope)));
        // Only one coordinate moves on, so an offset across the direction affects that child
        // alone. In a Place nothing moves, and children may overlap.
        if (parent.type == Node::Row)
            next.setX(child.area.right() + parent.gap);
        else if (parent.type == Node::Stack)
            next.setY(child.area.bottom() + parent.gap);
    }
    return children;
}

QStringList NodePainter::linesOf(const Node& node, const QString& text, double width, double scale) const
{
    if (!node.wraps)
        return {QString(text).replace(u'\n', u' ')};
    const auto fits = [&](const QString& line) {
        return m_metrics[node.style.bold].horizontalAdvance(line) * scale <= width;
    };
    QStringList lines;
    for (QString rest : text.split(u'\n')) {
        // Breaks greedily. The inner loop stops at the latest at the full text, which is known not
        // to fit, and a line takes at least one character, so even a very narrow width comes to an
        // end.
        while (rest.size() > 1 && !fits(rest)) {
            qsizetype length = 1;
            while (fits(rest.first(length + 1)))
                ++length;
            // The search includes the character just after the part that fits. If 7 characters of
            // "uno dos tres" fit, the blank at 7 gives "uno dos". Without a blank past the start
            // the word itself is cut.
            const qsizetype blank = rest.lastIndexOf(u' ', length);
            lines << rest.first(blank > 0 ? blank : length);
            rest = rest.sliced(lines.last().size()).trimmed();
        }
        lines << rest;
    }
    return lines;
}

void NodePainter::paint(QPainter& painter, const Node& node, QRectF area, const Scope& scope) const
{
    painter.save();
    if (node.fill.isValid())
        painter.fillRect(area, node.fill);
    if (node.border.isValid()) {
        painter.setPen(QPen(node.border, BorderWidth));
        painter.drawRect(area);
    }
    // Moves the origin to the bottom left corner and turns a quarter anticlockwise, so that
    // content runs up the page. Width and height are swapped to match, and the padding below then
    // refers to the turned sides.
    if (node.turned) {
        painter.translate(area.bottomLeft());
        painter.rotate(-90);
        area = QRectF(QPointF(), area.size().transposed());
    }
    area -= node.padding;
    switch (node.type) {
    case Node::Space: break;
    case Node::Text: paintText(painter, node, area, scope.expand(node.content)); break;
    case Node::Image: paintImage(painter, node, area, scope.value(node.content)); break;
    case Node::Barcode: paintBarcode(painter, area, scope.value(node.content)); break;
    case Node::Rule:
        painter.fillRect(
            QRectF(area.left(), area.center().y() - node.thickness / 2, area.width(), node.thickness),
            node.style.colour);
        break;
    case Node::Row:
    case Node::Stack:
    case Node::Place: paintChildren(painter, node, area, scope); break;
    }
    painter.restore();
}

void NodePainter::paintChildren(QPainter& painter, const Node& node, const QRectF& area,
                                const Scope& scope) const
{
    for (Child& child : arrange(node, area.width(), scope)) {
        // Children of a row without a height of their own reach down to its bottom, so that fills
        // and borders line up. Areas are still relative to the parent here.
        if (node.type == Node::Row && !child.node->height)
            child.area.setBottom(area.height());
        paint(painter, *child.node, child.area.translated(area.topLeft()), child.scope);
    }
}

void NodePainter::paintText(QPainter& painter, const Node& node, const QRectF& area,
                            const QString& text) const
{
    if (text.isEmpty() || area.isEmpty())
        return;
    // Text that does not fit is made smaller, never cut.
    const QFontMetricsF& metrics = m_metrics[node.style.bold];
    double scale = scaleOf(node.style);
    QStringList lines = linesOf(node, text, area.width(), scale);
    // Shrinks by 8 % a round and breaks the lines anew, since smaller text may need fewer of them.
    // The 0.01 mm absorbs rounding when the area was measured with the same formula. A single line
    // leaves the loop and is narrowed below if too wide.
    while (lines.size() > 1 && double(lines.size()) * LineUnits * scale > area.height() + 0.01) {
        scale *= 0.92;
        lines = linesOf(node, text, area.width(), scale);
    }
    const double line = LineUnits * scale;
    const Qt::Alignment alignment = node.style.alignment;
    // Without a vertical alignment, text is centred in a node of fixed height and starts at the
    // top otherwise.
    const double down = !(alignment & Qt::AlignVertical_Mask) && node.height
                            ? 0.5
                            : shareBefore(alignment, Qt::AlignVCenter, Qt::AlignBottom);
    double baseline =
        area.top() + (area.height() - double(lines.size()) * line) * down + BaselineUnits * scale;

    painter.setFont(fontOf(node.style.bold));
    painter.setPen(node.style.colour);
    const QTransform base = painter.worldTransform();
    for (const QString& shown : std::as_const(lines)) {
        const double advance = metrics.horizontalAdvance(shown);
        // Shrinks just this line to the width; the line spacing stays. An empty line has advance 0
        // and never reaches the division.
        const double fitted = advance * scale > area.width() ? area.width() / advance : scale;
        const double left =
            area.left()
            + (area.width() - advance * fitted) * shareBefore(alignment, Qt::AlignHCenter, Qt::AlignRight);
        // Starts from the saved transform for each line; otherwise shifts and scales would add up.
        painter.setWorldTransform(QTransform(base).translate(left, baseline).scale(fitted, fitted));
        painter.drawText(QPointF(), shown);
        // Drawn in font units above the baseline, so the stroke scales along with the text.
        if (node.style.struck)
            painter.fillRect(QRectF(0, -0.39 * FontUnits, advance, 0.06 * FontUnits), node.style.colour);
        baseline += line;
    }
}

void NodePainter::paintImage(QPainter& painter, const Node& node, const QRectF& area,
                             const QString& path) const
{
    // A picture that could not be read is stored as well, so repeated rows do not try the file
    // again.
    if (!m_images.contains(path))
        m_images.insert(path, readPicture(path, QSize(1200, 1200)));
    const QImage& image = m_images[path];
    if (image.isNull())
        return;
    // A picture of 200 x 100 in an area of 30 x 30 becomes 30 x 15, with 7.5 mm free above and
    // below.
    const QSizeF size = QSizeF(image.size()).scaled(area.size(), Qt::KeepAspectRatio);
    const QSizeF free = area.size() - size;
    const QPointF offset(free.width() * shareBefore(node.style.alignment, Qt::AlignHCenter, Qt::AlignRight),
                         free.height() / 2);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(area.topLeft() + offset, size), image);
}

} // namespace tarvelo
