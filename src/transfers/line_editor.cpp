/*
 * Edits one line of a list owned by the caller, writing each keystroke straight into it. modificar
 * ties the boxes to a line by index, and write, eliminar and devolver then act on that line and
 * tell the owner through signals. Being tied implies having an index, but a line can stay chosen
 * for the buttons after its boxes turn read-only.
 */
#include "transfers/line_editor.h"

#include "transfers/transfer.h"
#include "ui/focus.h"
#include "ui/layout.h"
#include "ui/messages.h"

#include <QEvent>

namespace tarvelo {
namespace {

const Face NoLine{"E&LIMINAR", "trash"};
const Face Recuperar{"&RECUPERAR", "arrow-counterclockwise"};

} // namespace

LineEditor::LineEditor(Lines& lines)
    : m_lines(lines), m_eliminar(new Button(NoLine)),
      m_devolver(new Button({"&DEVOLVER", "arrow-return-left"}))
{
    setLayout(vbox({card(vbox({field("Descripción :", m_descripcion),
                               evenRow({field("Unidades :", m_unidades), field("Coste :", m_coste)})})),
                    evenRow({m_eliminar, m_devolver})}));
    for (QLineEdit* box : std::array<QLineEdit*, 3>{m_descripcion, m_unidades, m_coste}) {
        // textEdited fires for the user's typing only. With textChanged, filling the first box in
        // modificar would write the stale contents of the others into the new line.
        connect(box, &QLineEdit::textEdited, this, &LineEditor::write);
        box->installEventFilter(this);
    }
    m_descripcion->setPlaceholderText("Elija una línea de la lista");
    connect(m_eliminar, &Button::clicked, this, &LineEditor::eliminar);
    connect(m_devolver, &Button::clicked, this, &LineEditor::devolver);
    refresh();
}

void LineEditor::modificar(int index, Box box)
{
    m_index = index;
    m_tied = true;
    m_descripcion->setValue(line().descrip);
    m_unidades->setValue(line().cant);
    // Shown without its sign: a returned line with a cost of -12.50 reads 12.50.
    m_coste->setValue(line().coste.abs());
    refresh();
    std::array<QWidget*, 3>{m_descripcion, m_unidades, m_coste}[box]->setFocus();
    // Set after the focus moves, because entering the description switches both buttons on.
    // ELIMINAR stays off when the units or the cost were chosen.
    m_eliminarOn = box == Descripcion;
    m_devolverOn = true;
    refresh();
}

void LineEditor::disableButtons()
{
    m_eliminarOn = false;
    m_devolverOn = false;
    refresh();
}

void LineEditor::release()
{
    // Index and tie are cleared together, so read-only boxes stand between the user and write,
    // which needs an index.
    m_index.reset();
    m_tied = false;
    for (QLineEdit* box : std::array<QLineEdit*, 3>{m_descripcion, m_unidades, m_coste})
        box->setText({});
    disableButtons();
}

void LineEditor::write()
{
    line().descrip = m_descripcion->value();
    line().cant = m_unidades->value();
    setCost(line(), m_coste->value());
    refresh();
    Q_EMIT changed(*m_index);
}

void LineEditor::eliminar()
{
    Line& chosen = line();
    // Takes off one unit at a time: 3 becomes 2, then 1, and only the next press asks whether to
    // mark the line. On a marked line the same button asks to recover it.
    if (!chosen.removed && chosen.cant > 1) {
        m_unidades->setValue(--chosen.cant);
    } else if (confirm(this, chosen.removed ? "¿Está seguro que desea recuperar el Producto seleccionado?"
                                            : "¿Está seguro que desea eliminar el Producto seleccionado?")) {
        chosen.removed = !chosen.removed;
        Q_EMIT stateChanged();
    }
    refresh();
    Q_EMIT changed(*m_index);
    Q_EMIT left();
}

void LineEditor::devolver()
{
    line().devolver();
    // The boxes close after the flip, and the line has to be chosen again before more typing.
    m_tied = false;
    refresh();
    Q_EMIT stateChanged();
    Q_EMIT changed(*m_index);
    Q_EMIT left();
}

void LineEditor::refresh()
{
    m_descripcion->setReadOnly(!m_tied);
    m_unidades->setReadOnly(!m_tied);
    m_coste->setReadOnly(!m_tied);
    m_eliminar->setFace(!m_index ? NoLine : line().removed ? Recuperar : faces::Eliminar);
    m_eliminar->setEnabled(m_eliminarOn);
    // The flag is tested first, and release clears it, so line() is not reached without an index.
    m_devolver->setEnabled(m_devolverOn && isReturnable(line()));
}

bool LineEditor::hasCursor() const
{
    // The window's, not the application's, which has none while a question is open.
    return isAncestorOf(window()->focusWidget());
}

bool LineEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (leavesBox(event)) {
        Q_EMIT left();
        return true;
    }
    if (watched == m_descripcion && event->type() == QEvent::FocusIn && m_tied) {
        m_eliminarOn = true;
        m_devolverOn = true;
        // Coming back to the description of a tied line revives the buttons that a scan had
        // switched off.
        refresh();
    } else if (watched != m_descripcion && event->type() == QEvent::FocusOut && !hasCursor()) {
        // Moving between the boxes keeps the tie; leaving the editor from the units or the cost
        // ends it.
        m_tied = false;
        refresh();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tarvelo
