#pragma once

#include "picking/line_routine.h"
#include "ui/article_filters.h"
#include "ui/article_list.h"
#include "ui/command_box.h"
#include "ui/screen.h"

namespace tarvelo {

class SizeList;

/// The part of a document screen with which articles are found and put on it: a row of kind, free-line
/// and search-mode buttons and, while searching, the search box, size list, filters and results.
///
/// The panel checks sizes and stock and speaks to the user; the screen keeps the lines. Where the lines
/// share a column with the panel, shareRoomWith() gives them their room.
class PickingPanel : public QWidget {
    Q_OBJECT

public:
    /// A sale's panel is always on show, and lays the command box out under its buttons. The other
    /// screens place the box themselves.
    PickingPanel(Screen& screen, Store& store, Host host, CommandBox* commandBox);

    /// Puts a button of the screen's own at the end of the row.
    void addButton(QWidget* button);

    /// Moves the filters out of the panel's column, in that many columns, into a place of their own that
    /// the screen lays out. The panel shows the place only while it searches.
    QWidget* placeFilters(int columns);
    /// Moves the search box and the size list to the end of `row`, as on a sale they stand beside the
    /// command box.
    void placeSearchBoxes(QBoxLayout* row);
    /// Shares `column`, which holds the panel, with `lines`: while searching the lines keep the room that
    /// they ask for, and the results get the rest; else the lines take all that the panel leaves.
    void shareRoomWith(QBoxLayout* column, QWidget* lines);

    // For the screen's letter table.
    Button* kindButton(Kind kind) const { return m_kindButtons[size_t(kind)]; }
    Button* fisicoButton() const { return m_fisico; }
    Button* descripcionButton() const { return m_descripcion; }
    Button* nuevoButton() const { return m_nuevo; }

    /// These two are about the kind buttons and NUEVO. Enabling also releases the kind that was pressed.
    void setButtonsEnabled(bool enabled);
    void setButtonsShown(bool shown);
    void hideModes();

    bool isSearching() const { return m_searching; }
    /// Hides the search. On a sale it also releases the mode that was pressed.
    void ocultar();
    /// Empties the results and the size list.
    void limpiarc();
    /// Hides the search and empties it.
    void mostrar();

    /// Takes a unit of a scanned article. The panel's own kind and search stay as they are.
    void barras(const Scan& scan);

Q_SIGNALS:
    /// A unit is to go on the document. After one from the list, the search is already hidden.
    void picked(const tarvelo::Pick& pick);
    /// Follows every scan and every choice of an article or a size, whether or not it gave a unit.
    void finished();
    /// NUEVO was pressed: the search and the modes are hidden, and a free line is to be added.
    void freeLineRequested();
    /// limpiarc() has run, as it does at every kind, mode, search and result row.
    void searchReset();
    void searchingChanged(bool searching);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Button* button(const Face& face, std::function<void()> action);
    void layOut();
    void connectSearch();
    void refresh();
    void setSearching(bool searching);
    void clearLists();

    void chooseKind(Kind kind);
    void chooseMode(SearchMode mode);
    void addFreeLine();
    void buscar();
    void chooseRow(int index);
    void chooseSize();
    void datos(ArticleKey key);
    void listSizes(const Article& article);
    void accept(const Pick& pick);
    void refuse(Kind kind);
    bool leaveSearchBox(int key);

    Screen& m_screen;
    Store& m_store;
    const Host m_host;
    const LineRoutine m_routine;

    std::optional<Kind> m_kind;
    /// A pressed kind or mode button stays down and disabled until it is released.
    bool m_kindDown = false;
    bool m_modeDown = false;
    bool m_buttonsEnabled = true;
    bool m_buttonsShown = true;
    bool m_modesShown = false;
    bool m_searching = false;
    /// Off after typing: the next choice of a size only opens the list again.
    bool m_busq = true;
    /// Held apart from the list, so that it survives a refill.
    QString m_size;

    CommandBox* m_commandBox;
    std::array<Button*, AllKinds.size()> m_kindButtons;
    Button* m_nuevo;
    Button* m_fisico;
    Button* m_descripcion;
    QHBoxLayout* m_buttons = nullptr;
    QBoxLayout* m_column = nullptr;
    QHBoxLayout* m_boxes = nullptr;
    /// What shows and hides with the filters: themselves, or the place the screen gave them.
    QWidget* m_filterPlace = nullptr;
    QBoxLayout* m_sharedColumn = nullptr;
    QWidget* m_lines = nullptr;
    TextBox* m_searchBox = new TextBox(40);
    QWidget* m_searchField = inlineField("DATO A BUSCAR :", m_searchBox);
    SizeList* m_sizes;
    QWidget* m_sizeField;
    ArticleFilters* m_filters;
    ArticleList* m_results;
};

} // namespace tarvelo
