#pragma once

#include "ui/theme.h"

#include <QBoxLayout>
#include <QLabel>

#include <vector>

// Screens describe their arrangement as nested lists:
//     vbox({card(hbox({grow(field("Nombre :", name)), field("N.I.F :", nif)})), grow(list)})

namespace tarvelo {

/// A widget, a layout or free space within hbox() or vbox().
struct Cell {
    Cell(QWidget* widget) : widget(widget) {}
    Cell(QLayout* layout) : layout(layout) {}
    Cell() = default;

    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    int stretch = 0;
};

/// Takes its share of the space that is left.
Cell grow(Cell cell, int share = 1);
Cell spacer();

QHBoxLayout* hbox(const std::vector<Cell>& cells, int spacing = theme::Gap);
QVBoxLayout* vbox(const std::vector<Cell>& cells, int spacing = theme::Gap);
/// A row whose widgets are equally wide, as a row of buttons is.
QHBoxLayout* evenRow(const std::vector<QWidget*>& widgets);
/// Equally wide columns, filled row by row.
QGridLayout* evenGrid(const std::vector<QWidget*>& widgets, int columns);

/// A layout as a widget, so that it can be hidden or sized as one.
QWidget* group(QLayout* content);
/// Lets the widget keep its room while it is hidden, so that nothing beside it moves. Returns it.
QWidget* keepPlace(QWidget* widget);
/// Widgets that are never shown together, in one place that keeps its room while none of them shows.
QWidget* onePlace(const std::vector<QWidget*>& widgets);
/// A white card, with a title if one is given.
QWidget* card(QLayout* content, const QString& title = {});
/// A control under its caption, which also becomes its accessible name.
QWidget* field(const QString& caption, QWidget* control);
/// The same with the caption on the left.
QWidget* inlineField(const QString& caption, QWidget* control);

/// The kinds of text in theme.qss.
enum class Look {
    Plain,
    Heading,
    HeaderCaption,
    HeaderValue,
    Section,
    Caption,
    Strong,
    Figure,
    Total,
    Notice
};
QLabel* label(const QString& text, Look look = Look::Plain);

/// A caption with a value that the user only reads.
class Readout : public QWidget {
public:
    enum Style {
        Line,   ///< Caption on the left, value on the right.
        Total,  ///< The same with a very large value.
        Figure, ///< Caption over a large value.
        Header, ///< For Screen::addToHeader.
    };

    explicit Readout(const QString& caption, Style style = Line);

    void setText(const QString& text) { m_value->setText(text); }

private:
    QLabel* m_value;
};

} // namespace tarvelo
