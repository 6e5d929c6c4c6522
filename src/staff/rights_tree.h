#pragma once

#include "core/rights.h"

#include <QScrollArea>

#include <map>
#include <optional>
#include <vector>

class QBoxLayout;
class QCheckBox;
class QSpacerItem;

namespace tarvelo {

/// One check box per right, each hanging from its parent's, on one card per root. Captions repeat, so a
/// box's accessible name is its whole path, such as "FICHAS > INVENTARIO > CALZADO".
///
/// Editable, the tree has its touch face. Read-only and short of width, as beside a search list, it keeps
/// its one row of cards and draws itself smaller, down to the smallest face that is still easy to read;
/// every measure of a face comes from one scale.
class RightsTree : public QScrollArea {
public:
    RightsTree();

    const Rights& rights() const { return m_rights; }
    void setRights(const Rights& rights);
    void setEditable(bool editable);

    /// Read-only, the width of the smallest face, so that a layout narrows its neighbours before the tree
    /// would have to scroll.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class Branches;
    struct Face;
    /// A row of the tree: the layout that indents one box.
    struct Row {
        QBoxLayout* layout;
        int depth;
    };

    QWidget* cardOf(Right root);
    void addBranch(QBoxLayout* column, Right top, int depth, QBoxLayout* nextColumn);

    /// Chooses the face and the arrangement that the present size and state call for.
    void fit();
    void wear(int step);
    /// The least room that the cards need in one row with the face of that step. The first time it puts
    /// that face on to measure it, so the caller then wears the face and arrangement that it wants.
    QSize oneRowMinimum(int step);

    QBoxLayout* m_halves = nullptr;
    Rights m_rights;
    bool m_editable = true;
    int m_step = 0;
    std::map<Right, QCheckBox*> m_boxes;
    std::vector<Row> m_rows;
    std::vector<QBoxLayout*> m_cards;
    std::vector<QBoxLayout*> m_columns;
    std::vector<QSpacerItem*> m_risers;
    std::vector<std::optional<QSize>> m_minimums;
};

} // namespace tarvelo
