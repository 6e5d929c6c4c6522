#include "staff/rights_tree.h"

#include "staff/employee_type.h"
#include "ui/controls.h"
#include "ui/layout.h"

#include <QPainter>

namespace tarvelo {
namespace {

constexpr int Indent = 22;
/// Half the side of a check box's square.
constexpr int HalfSquare = 11;
constexpr int SmallestRow = 26;
/// The deepest branch would make its card too tall, so it takes a second column.
constexpr Right SecondColumn = Right::ConfigurarFichas;

QString pathOf(Right right)
{
    const RightInfo& info = infoOf(right);
    return info.parent == Right::None ? QString(info.caption) : pathOf(info.parent) + " > " + info.caption;
}

} // namespace

/// Draws the line from each box that stands on it to its parent's.
class RightsTree::Branches : public QWidget {
public:
    explicit Branches(const RightsTree& tree) : m_tree(tree) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(theme::Muted);
        for (const auto& [right, box] : m_tree.m_boxes) {
            const Right parent = infoOf(right).parent;
            if (box->parentWidget() == this && parent != Right::None)
                painter.drawPolyline(line(*m_tree.m_boxes.at(parent), *box, right == SecondColumn));
        }
    }

private:
    static QPolygon line(const QWidget& parent, const QWidget& child, bool acrossColumns)
    {
        const int level = parent.geometry().center().y();
        const QPoint end(child.x() - 1, child.geometry().center().y());
        if (!acrossColumns) {
            const int trunk = parent.x() + HalfSquare;
            return {{trunk, level + HalfSquare}, {trunk, end.y()}, end};
        }
        const int trunk = child.x() - HalfSquare;
        return {{parent.x() + parent.sizeHint().width(), level}, {trunk, level}, {trunk, end.y()}, end};
    }

    const RightsTree& m_tree;
};

RightsTree::RightsTree()
{
    using enum Right;
    QLayout* shortTrees =
        vbox({grow(cardOf(Compras), 3), grow(cardOf(Ventas), 3), grow(cardOf(Informacion), 5)});
    QLayout* narrowCards = hbox({grow(cardOf(Fichas), 5), grow(shortTrees, 4), grow(cardOf(Listados), 5)});
    m_halves = hbox({grow(narrowCards, 14), grow(cardOf(Utilidades), 10)});
    setWidget(group(m_halves));
    setWidgetResizable(true);
    setFrameShape(NoFrame);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(false);
    widget()->setAutoFillBackground(false);
}

void RightsTree::resizeEvent(QResizeEvent* event)
{
    // Short of width, as beside the search list, the last card moves down instead of being cut.
    const int needed = m_halves->itemAt(0)->minimumSize().width() + m_halves->spacing()
                       + m_halves->itemAt(1)->minimumSize().width();
    m_halves->setDirection(width() < needed ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    QScrollArea::resizeEvent(event);
}

QWidget* RightsTree::cardOf(Right root)
{
    QVBoxLayout* first = vbox({}, 0);
    QVBoxLayout* second = vbox({}, 0);
    // Level with the root, the branch would look like another root.
    second->addSpacing(SmallestRow);
    addBranch(first, root, 0, second);
    first->addStretch();
    second->addStretch();

    auto* branches = new Branches(*this);
    branches->setLayout(hbox({first, second}, Indent));
    QWidget* frame = card(vbox({branches}));
    frame->layout()->setContentsMargins(12, theme::Gap, theme::Gap, theme::Gap);
    return frame;
}

void RightsTree::addBranch(QBoxLayout* column, Right top, int depth, QBoxLayout* nextColumn)
{
    auto* box = new CheckBox(infoOf(top).caption);
    box->setAccessibleName(pathOf(top));
    box->setFont(theme::font(12, childrenOf(top).empty() ? QFont::Normal : QFont::Bold));
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    box->setMinimumHeight(SmallestRow);
    box->setMaximumHeight(theme::TouchSize);
    connect(box, &QCheckBox::clicked, this,
            [this, top](bool ticked) { setRights(withRight(m_rights, top, ticked)); });
    m_boxes[top] = box;

    QHBoxLayout* row = hbox({box});
    row->setContentsMargins(depth * Indent, 0, 0, 0);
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
}

} // namespace tarvelo
