#pragma once

#include "pos/till.h"
#include "ui/command_box.h"
#include "ui/context.h"
#include "ui/grid.h"
#include "ui/screen.h"

namespace tarvelo {

/// The lines of the sale on display, and the four buttons that act on the selected one. The screen lays
/// the buttons out.
class LinePanel : public QWidget {
    Q_OBJECT

public:
    LinePanel(Screen& screen, Context& context, Till& till);

    /// The letters of the four buttons.
    std::vector<Command> commands() const;

    /// The four buttons, two by two.
    QWidget* buttons() const { return m_buttons; }

    void refresh();
    void scrollTo(int index);
    /// Selects the line before or after the selected one; with none selected, the last or the first.
    void moveSelection(int step);

Q_SIGNALS:
    /// The user has selected a line or acted on one.
    void acted();
    /// The user has scrolled, and no line is selected any more.
    void scrolled();

private:
    Button* button(const Face& face, std::function<void()> action);
    void select(int index);
    void descuento();
    void modificar();

    Screen& m_screen;
    Context& m_context;
    Till& m_till;
    Table<Line>* m_grid;
    Button* m_devolver;
    Button* m_eliminar;
    Button* m_descuento;
    Button* m_modificar;
    QWidget* m_buttons = group(evenGrid({m_devolver, m_eliminar, m_descuento, m_modificar}, 2));
};

} // namespace tarvelo
