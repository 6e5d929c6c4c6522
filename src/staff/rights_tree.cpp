#include "staff/rights_tree.h"

#include "staff/employee_type.h"
#include "ui/controls.h"
#include "ui/layout.h"

#include <QPainter>

namespace tarvelo {
namespace {

/// Scales from 1, the touch face, down by twentieths to the smallest face that is still easy to read.
constexpr int Steps = 9;
/// Type gets no smaller than this, whatever the scale.
constexpr int SmallestType = 10;
/// The deepest branch would make its card too tall, so it takes a second column.
constexpr Right SecondColumn = Right::ConfigurarFichas;

QString pathOf(Right right)
{
    const RightInfo& info = infoOf(right);
    return info.parent == Right::None ? QString(info.caption) : pathOf(info.parent) + " > " + info.caption;
}

/// Makes the layouts under the widget forget what they measured, so that the next question about a size
/// is answered from the fonts and measures in force now.
void remeasure(QWidget* content)
{
    for (QWidget* widget : content->findChildren<QWidget*>())
        widget->updateGeometry();
    for (QLayout* layout : content->findChildren<QLayout*>())
        layout->invalidate();
}

} // namespace

/// The measures of the tree at one scale.
struct RightsTree::Face {
    explicit Face(int step)
    {
        const qreal scale = 1 - step / 20.0;
        const auto at = [scale](int touch) { return qRound(touch * scale); };
        type = qMax(SmallestType, at(12));
        square = 2 * at(11);
        radius = at(5);
        spacing = at(10);
        indent = at(22);
        row = at(26);
        // The cards keep the screen's spacing; within them the square comes no nearer the edge than that.
        margin = qMax(theme::Gap, at(12));
    }

    QString styleSheet() const
    {
        // The theme gives the colours and the borders; a face changes only the sizes.
        return QString("QCheckBox { spacing: %1px; }"
                       "QCheckBox::indicator { width: %2px; height: %2px; border-radius: %3px; }"
                       "QCheckBox::indicator:focus { width: %4px; height: %4px; }")
            .arg(spacing)
            .arg(square - 2)
            .arg(radius)
            .arg(square - 4);
    }

    int type;
    /// The side of a check box's square, with its border.
    int square;
    int radius;
    int spacing;
    int indent;
    /// The least height of a row.
    int row;
    /// Between a card's edge and its squares.
    int margin;
};

/// Draws the line from each box that stands on it to its parent's.
class RightsTree::Branches : public QWidget {
public:
    explicit Branches(const RightsTree& tree) : m_tree(tree) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(theme::Muted);
        const int halfSquare = Face(m_tree.m_step).square / 2;
        for (const auto& [right, box] : m_tree.m_boxes) {
            const Right parent = infoOf(right).parent;
            if (box->parentWidget() == this && parent != Right::None)
                painter.drawPolyline(
                    line(*m_tree.m_boxes.at(parent), *box, right == SecondColumn, halfSquare));
        }
    }

private:
    static QPolygon line(const QWidget& parent, const QWidget& child, bool acrossColumns, int halfSquare)
    {
        const int level = parent.geometry().center().y();
        const QPoint end(child.x() - 1, child.geometry().center().y());
        if (!acrossColumns) {
            const int trunk = parent.x() + halfSquare;
            return {{trunk, level + halfSquare}, {trunk, end.y()}, end};
        }
        const int trunk = child.x() - halfSquare;
        return {{parent.x() + parent.sizeHint().width(), level}, {trunk, level}, {trunk, end.y()}, end};
    }

    const RightsTree& m_tree;
};

RightsTree::RightsTree() : m_minimums(Steps)
{
    using enum Right;
    QBoxLayout* shortTrees =
        vbox({grow(cardOf(Compras), 3), grow(cardOf(Ventas), 3), grow(cardOf(Informacion), 5)});
    QBoxLayout* narrowCards = hbox({grow(cardOf(Fichas), 5), grow(shortTrees, 4), grow(cardOf(Listados), 5)});
    m_halves = hbox({grow(narrowCards, 14), grow(cardOf(Utilidades), 10)});
    setWidget(group(m_halves));
    setWidgetResizable(true);
    setFrameShape(NoFrame);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(false);
    widget()->setAutoFillBackground(false);
    // The smallest face gives the width that the tree asks of a layout while it is read-only.
    oneRowMinimum(Steps - 1);
    wear(0);
}

QSize RightsTree::sizeHint() const
{
    return m_editable ? QScrollArea::sizeHint()
                      : QSize(minimumSizeHint().width(), QScrollArea::sizeHint().height());
}

QSize RightsTree::minimumSizeHint() const
{
    QSize least = QScrollArea::minimumSizeHint();
    if (!m_editable)
        least.setWidth(m_minimums.back()->width() + 2 * frameWidth());
    return least;
}

void RightsTree::resizeEvent(QResizeEvent* event)
{
    fit();
    QScrollArea::resizeEvent(event);
}

void RightsTree::fit()
{
    const QSize room = contentsRect().size();
    const auto fits = [room](QSize least) {
        return least.width() <= room.width() && least.height() <= room.height();
    };
    int step = 0;
    if (!m_editable && oneRowMinimum(0).width() > room.width()) {
        // Each face needs less room than the one before it, so halving finds the largest that fits, or
        // else the smallest.
        int largest = 1;
        for (int smallest = Steps - 1; largest < smallest;) {
            const int middle = (largest + smallest) / 2;
            if (fits(oneRowMinimum(middle)))
                smallest = middle;
            else
                largest = middle + 1;
        }
        step = largest;
    }
    if (step != m_step)
        wear(step);
    // Short of width even so, the last card moves down instead of being cut.
    m_halves->setDirection(oneRowMinimum(step).width() <= room.width() ? QBoxLayout::LeftToRight
                                                                       : QBoxLayout::TopToBottom);
}

void RightsTree::wear(int step)
{
    m_step = step;
    const Face face(step);
    // The touch face is the theme's own.
    widget()->setStyleSheet(step == 0 ? QString() : face.styleSheet());
    for (const auto& [right, box] : m_boxes) {
        box->setFont(theme::font(face.type, childrenOf(right).empty() ? QFont::Normal : QFont::Bold));
        box->setMinimumHeight(face.row);
    }
    for (const Row& row : m_rows)
        row.layout->setContentsMargins(row.depth * face.indent, 0, 0, 0);
    for (QBoxLayout* card : m_cards)
        card->setContentsMargins(face.margin, theme::Gap, theme::Gap, theme::Gap);
    for (QBoxLayout* columns : m_columns)
        columns->setSpacing(face.indent);
    for (QSpacerItem* riser : m_risers)
        riser->changeSize(0, face.row, QSizePolicy::Minimum, QSizePolicy::Fixed);
    remeasure(widget());
}

QSize RightsTree::oneRowMinimum(int step)
{
    std::optional<QSize>& least = m_minimums[size_t(step)];
    if (!least) {
        wear(step);
        m_halves->setDirection(QBoxLayout::LeftToRight);
        least = widget()->minimumSizeHint();
    }
    return *least;
}

QWidget* RightsTree::cardOf(Right root)
{
    QVBoxLayout* first = vbox({}, 0);
    QVBoxLayout* second = vbox({}, 0);
    // Level with the root, the branch would look like another root.
    second->addSpacing(0);
    m_risers.push_back(second->itemAt(0)->spacerItem());
    addBranch(first, root, 0, second);
    first->addStretch();
    second->addStretch();

    auto* branches = new Branches(*this);
    QBoxLayout* columns = hbox({first, second});
    m_columns.push_back(columns);
    branches->setLayout(columns);
    QBoxLayout* content = vbox({branches});
    m_cards.push_back(content);
    return card(content);
}

void RightsTree::addBranch(QBoxLayout* column, Right top, int depth, QBoxLayout* nextColumn)
{
    auto* box = new CheckBox(infoOf(top).caption);
    box->setAccessibleName(pathOf(top));
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    box->setMaximumHeight(theme::TouchSize);
    connect(box, &QCheckBox::clicked, this,
            [this, top](bool ticked) { setRights(withRight(m_rights, top, ticked)); });
    m_boxes[top] = box;

    QHBoxLayout* row = hbox({box});
    m_rows.push_back({row, depth});
    column->addLayout(row, 1);
    for (const Right child : childrenOf(top)) {
        if (child == SecondColumn)
            addBranch(nextColumn, child, 0, nullptr);
        else
            addBranch(column, child, depth + 1, nextColumn);
    }
}

void RightsTree::setRights(const Rights& rights)
{
    m_rights = rights;
    for (const auto& [right, box] : m_boxes)
        box->setChecked(rights.has(right));
}

void RightsTree::setEditable(bool editable)
{
    widget()->setEnabled(editable);
    if (editable == m_editable)
        return;
    m_editable = editable;
    updateGeometry();
    fit();
}

} // namespace tarvelo
