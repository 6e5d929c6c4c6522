#pragma once

#include "ui/command_box.h"
#include "ui/screen.h"

namespace tarvelo {

/// What the purchase and the transfer screens share: they show one document at a time, which is either
/// browsed or being edited, over the same row of buttons.
class DocumentScreen : public Screen {
protected:
    DocumentScreen(QWidget* parent, const QString& name, const QString& heading);

    virtual void nuevo() = 0;
    virtual void buscar() = 0;
    virtual void modificar() = 0;
    virtual void eliminar() = 0;
    virtual void imprimir() = 0;
    virtual void guardar() = 0;
    virtual void cancelar() = 0;

    /// `top` may be null. The screen's own buttons go in the middle of the bottom row.
    void arrange(QWidget* top, QLayout* work, QWidget* side, const std::vector<QWidget*>& ownButtons = {});
    /// Sets the common buttons and the command box. `stored` says whether the document on show has been
    /// saved.
    void refreshButtons(bool editing, bool stored);

    CommandBox* const m_commandBox = new CommandBox;
    Button* const m_nuevo = button(faces::Nuevo, [this] { nuevo(); })->setMain();
    Button* const m_buscar = button(faces::Buscar, [this] { buscar(); });
    Button* const m_modificar = button(faces::Modificar, [this] { modificar(); });
    Button* const m_eliminar = button(faces::Eliminar, [this] { eliminar(); });
    Button* const m_imprimir = button(faces::Imprimir, [this] { imprimir(); });
    Button* const m_guardar = button(faces::Guardar, [this] { guardar(); })->setMain();
    Button* const m_cancelar = button(faces::Cancelar, [this] { cancelar(); });
    Button* const m_volver = escapeButton();
    QWidget* m_bottomRow = nullptr;
};

} // namespace tarvelo
