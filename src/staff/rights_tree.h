#pragma once

#include "core/rights.h"

#include <QScrollArea>

#include <map>

class QBoxLayout;
class QCheckBox;

namespace tarvelo {

/// One check box per right, each hanging from its parent's, on one card per root. Captions repeat, so a
/// box's accessible name is its whole path, such as "FICHAS > INVENTARIO > CALZADO".
class RightsTree : public QScrollArea {
public:
    RightsTree();

    const Rights& rights() const { return m_rights; }
    void setRights(const Rights& rights);
    void setEditable(bool editable);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class Branches;

    QWidget* cardOf(Right root);
    void addBranch(QBoxLayout* column, Right top, int depth, QBoxLayout* nextColumn);

    QBoxLayout* m_halves = nullptr;
    Rights m_rights;
    std::map<Right, QCheckBox*> m_boxes;
};

} // namespace tarvelo
