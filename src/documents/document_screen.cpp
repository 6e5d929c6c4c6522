#include "documents/document_screen.h"

namespace tarvelo {
namespace {

constexpr int SideWidth = 312;

} // namespace

DocumentScreen::DocumentScreen(QWidget* parent, const QString& name, const QString& heading)
    : Screen(parent, name, heading, Full)
{}

void DocumentScreen::arrange(QWidget* top, QLayout* work, QWidget* side,
                             const std::vector<QWidget*>& ownButtons)
{
    // BUSCAR is away while a document is edited; the others keep their places.
    std::vector<QWidget*> buttons{m_nuevo, keepPlace(m_buscar), m_modificar, m_eliminar};
    buttons.insert(buttons.end(), ownButtons.begin(), ownButtons.end());
    buttons.insert(buttons.end(), {m_imprimir, m_guardar, m_cancelar, m_volver});
    m_bottomRow = group(evenRow(buttons));
    side->setFixedWidth(SideWidth);

    // Of two buttons with one hot key the earlier is pressed, so the panels come before the bottom row.
    QVBoxLayout* body = vbox({grow(hbox({grow(work), side})), m_bottomRow});
    if (top)
        body->insertWidget(0, top);
    setBody(body);
    m_commandBox->catchScans();
}

void DocumentScreen::refreshButtons(bool editing, bool stored)
{
    m_commandBox->setEnabled(editing);
    for (Button* each : {m_guardar, m_cancelar})
        each->setEnabled(editing);
    for (Button* each : {m_nuevo, m_buscar, m_volver})
        each->setEnabled(!editing);
    for (Button* each : {m_modificar, m_eliminar, m_imprimir})
        each->setEnabled(!editing && stored);
    m_buscar->setVisible(!editing);
}

} // namespace tarvelo
