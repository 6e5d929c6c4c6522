/*
 * Draws and drives a list in which one row at a time can be selected and whose contents stay with
 * the subclass. The model holds just the headings and a row count; it and the delegate call back
 * into cellText, isRed and isYellow while painting. New headings or rows reset the model and share
 * out the column widths again. The row to keep in view, m_current, is separate from the selection:
 * it outlives a reset, and showCurrent scrolls back to it after the contents or the size change.
 */
#include "ui/grid.h"

#include "ui/theme.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace tarvelo {

class Grid::Model : public QAbstractTableModel {
public:
    explicit Model(Grid* grid) : QAbstractTableModel(grid), m_grid(grid) {}

    const std::vector<Heading>& headings() const { return m_headings; }
    // The headings come by value because showRows hands in the model's own, which must be copied
    // before they are replaced.
    void reset(std::vector<Heading> headings, int rows)
    {
        beginResetModel();
        m_headings = std::move(headings);
        m_rows = rows;
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_headings.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole)
            return m_grid->cellText(index.row(), index.column());
        if (role == Qt::BackgroundRole && m_grid->isRed(index.row()))
            return theme::Removed;
        if (role == Qt::FontRole) {
            // A line marked for removal is struck through as well, for those who do not see red.
            QFont font = theme::font(14);
            font.setStrikeOut(m_grid->isRed(index.row()));
            return font;
        }
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section >= columnCount())
            return {};
        const Heading& heading = m_headings[size_t(section)];
        if (role == Qt::TextAlignmentRole)
            return int(heading.alignment | Qt::AlignVCenter);
        return role == Qt::DisplayRole ? heading.text : QVariant();
    }

private:
    Grid* m_grid;
    std::vector<Heading> m_headings;
    int m_rows = 0;
};

class Grid::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(Grid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QRect cell = option.rect;
        // The first match wins: red, then yellow, then the selection. A selected row that is red
        // or yellow keeps its colour and is told by its bar and bolder text.
        painter->fillRect(cell, m_grid->isRed(index.row())      ? theme::Removed
                                : m_grid->isYellow(index.row()) ? theme::Picked
                                : selected                      ? theme::Selection
                                                                : theme::Card);
        painter->fillRect(cell.adjusted(0, cell.height() - 1, 0, 0), theme::Ground);
        // The bar marks the selection also on a red row.
        if (selected && index.column() == 0)
            painter->fillRect(QRect(cell.topLeft(), QSize(4, cell.height())), theme::Teal);

        const Qt::Alignment alignment = m_grid->m_model->headings()[size_t(index.column())].alignment;
        const QRect area = cell.adjusted(theme::Gap, 0, -theme::Gap, 0);
        const QString text = m_grid->cellText(index.row(), index.column());
        QFont font = index.data(Qt::FontRole).value<QFont>();
        // Set before the text is measured, since bolder letters are wider and may no longer fit.
        if (selected)
            font.setWeight(QFont::DemiBold);
        painter->setPen(theme::Ink);
        painter->setFont(font);
        // Text that fits is drawn as it is. Left-aligned text with a blank is wrapped or cut with
        // an ellipsis; anything else, a single long word included, is drawn smaller instead.
        if (painter->fontMetrics().horizontalAdvance(text) <= area.width()) {
            painter->drawText(area, int(alignment | Qt::AlignVCenter | Qt::TextSingleLine), text);
        } else if (alignment == Qt::AlignLeft && text.contains(u' ')) {
            // A lowered row has room for one line of words only.
            if (hasRoomForTwoLines(area))
                paintOnTwoLines(*painter, area, text);
            else
                painter->drawText(area, int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine),
                                  painter->fontMetrics().elidedText(text, Qt::ElideRight, area.width()));
        } else {
            // A figure is never cut.
            painter->setFont(theme::fitted(font, text, area.width()));
            painter->drawText(area, int(alignment | Qt::AlignVCenter | Qt::TextSingleLine), text);
        }
    }

private:
    static QFont smallerFont(const QFont& font)
    {
        QFont smaller = font;
        smaller.setPixelSize(12);
        return smaller;
    }

    static bool hasRoomForTwoLines(const QRect& area)
    {
        // Measured once for all cells, from the standard list font. If its lines took 15 pixels
        // each, 30 would be needed, so a row of 28 would get one line.
        static const int twoLines = 2 * QFontMetrics(smallerFont(theme::font(14))).lineSpacing();
        return twoLines <= area.height();
    }

    static void paintOnTwoLines(QPainter& painter, const QRect& area, const QString& text)
    {
        painter.setFont(smallerFont(painter.font()));
        const QFontMetrics metrics = painter.fontMetrics();
        const auto elided = [&](const QString& line) {
            return metrics.elidedText(line, Qt::ElideRight, area.width());
        };
        // Cutting the text to the width shows where the line must break: from "Zapato de piel ma…"
        // the last blank gives "Zapato de piel", and the second line starts at the whole word
        // "marrón". When everything fits at this size, or the first word alone is too long, there
        // is no break and one line is drawn.
        const QString first = elided(text);
        const qsizetype blank = first == text ? -1 : first.lastIndexOf(u' ');
        painter.drawText(area, Qt::AlignVCenter,
                         blank < 0 ? first : text.first(blank) + u'\n' + elided(text.sliced(blank + 1)));
    }

    Grid* m_grid;
};

Grid::Grid(const QString& accessibleName) : m_model(new Model(this))
{
    setAccessibleName(accessibleName);
    // Must come before the connection to selectionModel() below, because setModel creates a new
    // selection model. The count of rows is still 0, so the subclass is not asked for texts while
    // it is being built.
    setModel(m_model);
    setItemDelegate(new Delegate(this));
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setShowGrid(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(theme::TouchSize);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    connect(this, &QTableView::clicked, this,
            [this](const QModelIndex& index) { Q_EMIT chosen(index.row()); });
    // A row that the user clicks or reaches with the arrows is current; one scrolled away from is not.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& index) {
                // Clearing the selection reports an invalid index, which must not make the list
                // forget its current row.
                if (index.isValid())
                    m_current = index.row();
            });
    // Sent for the user's scrolling but not for setValue, so the scrolling done by showCurrent and
    // fitRows does not clear the row.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { m_current = -1; });
}

int Grid::selectedIndex() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void Grid::select(int index)
{
    // For -1 this is an invalid index, which clears the selection and leaves m_current alone.
    const QModelIndex cell = m_model->index(index, 0);
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    showCurrent();
}

void Grid::keepInView(int index)
{
    m_current = index;
    showCurrent();
}

void Grid::showCurrent()
{
    if (m_current < 0)
        return;
    // Qt puts off its layout after a reset or a change of row height; scrolling before it is done
    // would use old positions.
    executeDelayedItemsLayout();
    scrollTo(m_model->index(m_current, 0));
}

void Grid::keepRowsShown(int rows)
{
    m_keptRows = rows;
    updateGeometry();
    fitRows();
}

void Grid::setLeastRows(int rows)
{
    m_leastRows = rows;
    setSizePolicy(sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    updateGeometry();
}

int Grid::heightOfRows(int rows, int rowHeight) const
{
    return 2 * frameWidth() + horizontalHeader()->sizeHint().height() + rows * rowHeight;
}

QSize Grid::sizeHint() const
{
    const int rows = m_leastRows > 0 ? m_leastRows : m_keptRows;
    return {480, rows > 0 ? heightOfRows(rows, theme::TouchSize) : 260};
}

QSize Grid::minimumSizeHint() const
{
    if (m_leastRows > 0)
        return {160, heightOfRows(m_leastRows, theme::TouchSize)};
    // Counting the kept rows at their lowest height lets a layout squeeze the list as far as
    // fitRows can follow.
    return {160, m_keptRows > 0 ? heightOfRows(m_keptRows, LowestRow) : 128};
}

/// The rows are as high as a finger wants them, or as high as the kept rows can be.
void Grid::fitRows()
{
    if (m_keptRows <= 0)
        return;
    // The viewport leaves out the headings. With 5 kept rows, 180 pixels give rows of 36; 100
    // would give 20, which is raised to LowestRow, and a tall list stops at TouchSize.
    const int height = qBound(LowestRow, viewport()->height() / m_keptRows, int(theme::TouchSize));
    if (height == verticalHeader()->defaultSectionSize())
        return;
    // With no current row, a list scrolled to its end stays there.
    QScrollBar* bar = verticalScrollBar();
    const bool atEnd = bar->value() == bar->maximum();
    verticalHeader()->setDefaultSectionSize(height);
    // Brings the scroll bar's maximum up to date with the new height before it is used below.
    updateGeometries();
    if (m_current < 0 && atEnd)
        bar->setValue(bar->maximum());
}

void Grid::setPlaceholder(const QString& text)
{
    m_placeholder = text;
    viewport()->update();
}

void Grid::listFindsOf(QLineEdit* box)
{
    m_searchBox = box;
    box->installEventFilter(this);
}

bool Grid::eventFilter(QObject* watched, QEvent* event)
{
    // With no rows the key is left to the box. Otherwise row 0 is selected before chosen is sent,
    // so a listener already finds it in selectedIndex().
    if (watched == m_searchBox && event->type() == QEvent::KeyPress && m_model->rowCount() > 0) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (enter || key == Qt::Key_Down) {
            select(0);
            if (enter && m_model->rowCount() == 1)
                Q_EMIT chosen(0);
            else
                setFocus();
            // Keeps the key from the box, which therefore does not emit returnPressed as well.
            return true;
        }
    }
    return QTableView::eventFilter(watched, event);
}

void Grid::setHeadings(std::vector<Heading> headings)
{
    m_model->reset(std::move(headings), m_model->rowCount());
    shareWidth();
}

void Grid::showRows(int count)
{
    // The rows that cellText reads must already be replaced, as Table::setRows does. The reset
    // drops the selection but not m_current, so a refilled list returns to the same place unless
    // that row is gone.
    m_model->reset(m_model->headings(), count);
    shareWidth();
    if (m_current >= count)
        m_current = -1;
    showCurrent();
}

void Grid::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && currentIndex().isValid()) {
        // The row may be current without being selected, so it is selected before listeners hear
        // of the choice.
        select(currentIndex().row());
        Q_EMIT chosen(currentIndex().row());
    } else {
        QTableView::keyPressEvent(event);
    }
}

void Grid::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (m_model->rowCount() == 0) {
        QPainter painter(viewport());
        painter.setPen(theme::Muted);
        painter.drawText(viewport()->rect(), Qt::AlignCenter | Qt::TextWordWrap, m_placeholder);
    }
}

void Grid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    // Widths and row heights come first, because a new row height moves the row that showCurrent
    // scrolls to.
    shareWidth();
    fitRows();
    showCurrent();
}

void Grid::shareWidth()
{
    int left = viewport()->width();
    int shares = 0;
    const auto& headings = m_model->headings();
    for (const Heading& heading : headings) {
        left -= qMax(heading.width, 0);
        shares += qMax(-heading.width, 0);
    }
    int column = 0;
    for (const Heading& heading : headings) {
        int width = heading.width;
        if (width < 0 && shares > 0) {
            // Each share is taken from what is still left, so the last such column gets the pixels
            // lost in rounding: 100 pixels over three columns of -1 give 33, 33 and 34. With 400
            // left, -1 and -3 give 100 and 300.
            width = left * -heading.width / shares;
            left -= width;
            shares += heading.width;
        }
        setColumnWidth(column++, width);
    }
}

} // namespace tarvelo
