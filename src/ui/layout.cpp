#include "ui/layout.h"

#include <QGridLayout>

namespace tarvelo {
namespace {

template <class Box>
Box* boxOf(const std::vector<Cell>& cells, int spacing)
{
    auto* box = new Box;
    box->setContentsMargins({});
    box->setSpacing(spacing);
    for (const Cell& cell : cells) {
        if (cell.widget)
            box->addWidget(cell.widget, cell.stretch);
        else if (cell.layout)
            box->addLayout(cell.layout, cell.stretch);
        else
            box->addStretch(cell.stretch);
    }
    return box;
}

QLabel* captionOf(const QString& caption, QWidget* control)
{
    QLabel* text = label(caption, Look::Caption);
    text->setBuddy(control);
    (control->focusProxy() ? control->focusProxy() : control)->setAccessibleName(caption);
    return text;
}

} // namespace

Cell grow(Cell cell, int share)
{
    cell.stretch = share;
    return cell;
}

Cell spacer()
{
    return grow({});
}

QHBoxLayout* hbox(const std::vector<Cell>& cells, int spacing)
{
    return boxOf<QHBoxLayout>(cells, spacing);
}

QVBoxLayout* vbox(const std::vector<Cell>& cells, int spacing)
{
    return boxOf<QVBoxLayout>(cells, spacing);
}

QHBoxLayout* evenRow(const std::vector<QWidget*>& widgets)
{
    std::vector<Cell> cells;
    cells.reserve(widgets.size());
    for (QWidget* widget : widgets)
        cells.push_back(grow(widget));
    return hbox(cells);
}

QGridLayout* evenGrid(const std::vector<QWidget*>& widgets, int columns)
{
    auto* grid = new QGridLayout;
    grid->setContentsMargins({});
    grid->setSpacing(theme::Gap);
    for (int column = 0; column < columns; ++column)
        grid->setColumnStretch(column, 1);
    for (int index = 0; index < int(widgets.size()); ++index)
        grid->addWidget(widgets[size_t(index)], index / columns, index % columns);
    return grid;
}

QWidget* group(QLayout* content)
{
    auto* widget = new QWidget;
    widget->setLayout(content);
    return widget;
}

QWidget* keepPlace(QWidget* widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
    return widget;
}

QWidget* onePlace(const std::vector<QWidget*>& widgets)
{
    auto* place = new QGridLayout;
    place->setContentsMargins({});
    for (QWidget* widget : widgets)
        place->addWidget(keepPlace(widget), 0, 0);
    return group(place);
}

QWidget* card(QLayout* content, const QString& title)
{
    auto* frame = new QFrame;
    frame->setObjectName("card");
    frame->setAccessibleName(title);
    QLayout* layout = title.isEmpty() ? content : vbox({label(title, Look::Section), grow(content)});
    layout->setContentsMargins(theme::Margin, 12, theme::Margin, 12);
    frame->setLayout(layout);
    return frame;
}

QWidget* field(const QString& caption, QWidget* control)
{
    QWidget* widget = group(vbox({captionOf(caption, control), grow(control)}, 2));
    if (control->sizePolicy().verticalPolicy() == QSizePolicy::Fixed)
        widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return widget;
}

QWidget* inlineField(const QString& caption, QWidget* control)
{
    return group(hbox({captionOf(caption, control), grow(control)}));
}

QLabel* label(const QString& text, Look look)
{
    constexpr std::array Names{"plain",   "heading", "headerCaption", "headerValue", "section",
                               "caption", "strong",  "figure",        "total",       "notice"};
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setProperty("look", Names[size_t(look)]);
    return label;
}

Readout::Readout(const QString& caption, Style style)
    : m_value(label({}, std::array{Look::Plain, Look::Total, Look::Figure, Look::HeaderValue}[style]))
{
    m_value->setAccessibleName(caption);
    QLabel* text = label(caption, style == Header ? Look::HeaderCaption : Look::Caption);
    if (style == Figure)
        setLayout(vbox({text, m_value}, 2));
    else if (style == Header)
        setLayout(hbox({text, m_value}, 4));
    else
        setLayout(hbox({text, spacer(), m_value}));
}

} // namespace tarvelo
