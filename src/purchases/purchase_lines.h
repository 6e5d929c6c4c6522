#pragma once

#include "purchases/purchase_line_editor.h"
#include "ui/command_box.h"
#include "ui/grid.h"
#include "ui/layout.h"

namespace tarvelo {

/// The order lines of the purchase screen, with the buttons and the editor that act on the current one.
class PurchaseLines : public QWidget {
    Q_OBJECT

public:
    PurchaseLines(Purchase& purchase, CommandBox* commandBox);

    /// The line buttons, which the screen lays out. They are off while the lines are hidden.
    QWidget* buttons() const { return m_buttons; }
    /// The editor of the current line, which the screen lays out.
    PurchaseLineEditor* editor() const { return m_editor; }

    void refresh(bool editing);

    /// Lines keep their positions while the purchase is edited, since only a save takes any away.
    std::optional<size_t> current() const { return m_current; }
    void setCurrent(std::optional<size_t> position) { m_current = position; }
    /// Closes the editor without writing, and leaves it and the delete button off until a line is clicked.
    void release();
    /// The same before a scan, which leaves the editor's button as it is.
    void releaseForScan();

Q_SIGNALS:
    /// Follows everything that the user does here while editing.
    void acted();
    /// A line was clicked while browsing.
    void opened(const tarvelo::PurchaseLine& line);

private:
    void finishAction();
    void offerButtonsFor(const PurchaseLine& line);

    void gridc(int index);
    void eliminar();
    bool confirmsChangeOfClosed(const PurchaseLine& line);
    void closeLines();
    void openEditor();
    void acceptEditor();

    Purchase& m_purchase;
    CommandBox* m_commandBox;
    bool m_editing = false;
    std::optional<size_t> m_current;
    bool m_mayDelete = false;
    bool m_mayEdit = false;

    Table<PurchaseLine>* m_grid;
    PurchaseLineEditor* m_editor = new PurchaseLineEditor;
    Button* m_modify = new Button({{}, "pencil-square", "MODIFICAR PRODUCTO"});
    Button* m_delete = new Button({{}, "dash-circle", "ELEMINAR PRODUCTO"});
    Button* m_estado = new Button({{}, "box-arrow-in-down", "ESTADO"});
    QWidget* m_buttons = group(hbox({m_modify, m_delete, m_estado}));
};

} // namespace tarvelo
