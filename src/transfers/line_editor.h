#pragma once

#include "stock/line.h"
#include "ui/boxes.h"
#include "ui/button.h"

namespace tarvelo {

/// Edits the chosen line of a transfer in place: what is typed goes into the line at once.
class LineEditor : public QWidget {
    Q_OBJECT

public:
    enum Box { Descripcion, Unidades, Coste };

    /// `lines` must outlive the editor; call release() whenever they are replaced.
    explicit LineEditor(Lines& lines);

    Button* eliminarButton() const { return m_eliminar; }
    Button* devolverButton() const { return m_devolver; }

    /// Opens a line, with the cursor in one of the boxes.
    void modificar(int index, Box box);
    /// Switches ELIMINAR and DEVOLVER off until a line is chosen or its description entered again.
    void disableButtons();
    /// Lets go of the line and empties the boxes.
    void release();

Q_SIGNALS:
    void changed(int index);
    /// The line was marked, recovered or returned.
    void stateChanged();
    /// The cursor is to go back to the command box.
    void left();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Line& line() const { return m_lines.at(size_t(m_index.value())); }
    bool hasCursor() const;
    void write();
    void eliminar();
    void devolver();
    void refresh();

    Lines& m_lines;
    std::optional<int> m_index;
    /// Whether the boxes edit the line.
    bool m_tied = false;
    bool m_eliminarOn = false;
    bool m_devolverOn = false;

    TextBox* m_descripcion = new TextBox(40);
    NumberBox* m_unidades = new NumberBox(3);
    MoneyBox* m_coste = new MoneyBox(4);
    Button* m_eliminar;
    Button* m_devolver;
};

} // namespace tarvelo
