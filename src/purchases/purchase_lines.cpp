#include "purchases/purchase_lines.h"

#include "ui/choice_panel.h"

namespace tarvelo {
namespace {

enum class Closing { Line, All };

std::optional<Closing> frmestcom(QWidget* parent)
{
    return choose<Closing>(
        parent, {"frmestcom", "ESTADO", "¿Qué desea dar por recibido?"},
        {{{"&PRODUCTO", "check2"}, Closing::Line}, {{"&TODOS", "check2-all"}, Closing::All}});
}

Table<PurchaseLine>* lineTable()
{
    auto* table = new Table<PurchaseLine>("Líneas", {{"U", &PurchaseLine::unid, 44},
                                                     {"Descripción", &PurchaseLine::descrip},
                                                     {"T/N", &PurchaseLine::numtall, 56, Qt::AlignHCenter},
                                                     {"Coste", &PurchaseLine::precio, 88},
                                                     {"Estado", &PurchaseLine::estado, 92, Qt::AlignHCenter},
                                                     {"%Dto", &PurchaseLine::dto, 60},
                                                     {"Total", &PurchaseLine::total, 100}});
    table->setRed(&PurchaseLine::removed);
    return table;
}

} // namespace

PurchaseLines::PurchaseLines(Purchase& purchase, CommandBox* commandBox)
    : m_purchase(purchase), m_commandBox(commandBox), m_grid(lineTable())
{
    setLayout(vbox({grow(m_grid)}));
    m_editor->hide();
    connect(m_grid, &Grid::chosen, this, &PurchaseLines::gridc);
    connect(m_delete, &Button::clicked, this, &PurchaseLines::eliminar);
    connect(m_estado, &Button::clicked, this, &PurchaseLines::closeLines);
    connect(m_modify, &Button::clicked, this, &PurchaseLines::openEditor);
    connect(m_editor->aceptar(), &Button::clicked, this, &PurchaseLines::acceptEditor);
    connect(m_editor->cancelar(), &Button::clicked, this, &PurchaseLines::finishAction);
}

void PurchaseLines::refresh(bool editing)
{
    m_editing = editing;
    const bool active = editing && !isHidden();
    m_modify->setEnabled(active && m_mayEdit);
    m_delete->setEnabled(active && m_mayDelete);
    m_estado->setEnabled(active && m_purchase.hasPendingLines());
    m_grid->setPlaceholder(editing
                               ? "Pase una etiqueta por el lector o pulse INVENTARIO para añadir productos"
                               : "Pulse NUEVO para empezar una compra o BUSCAR para abrir una guardada");
    m_grid->setRows(m_purchase.lines);
    if (editing && m_current) {
        m_grid->select(int(*m_current));
    }
}

void PurchaseLines::release()
{
    releaseForScan();
    m_mayEdit = false;
}

void PurchaseLines::releaseForScan()
{
    m_editor->hide();
    m_mayDelete = false;
}

void PurchaseLines::finishAction()
{
    m_commandBox->reset();
    m_editor->hide();
    Q_EMIT acted();
}

/// A line marked for removal does not by itself switch the delete button on.
void PurchaseLines::offerButtonsFor(const PurchaseLine& line)
{
    m_delete->setFace(line.removed ? Face{{}, "arrow-counterclockwise", "RECUPERAR PRODUCTO"}
                                   : Face{{}, "dash-circle", "ELIMINAR PRODUCTO"});
    m_mayDelete |= !line.removed;
    m_mayEdit = line.isPending();
}

void PurchaseLines::gridc(int index)
{
    const PurchaseLine line = m_grid->at(index);
    if (!m_editing) {
        Q_EMIT opened(line);
        return;
    }
    m_current = size_t(index);
    offerButtonsFor(line);
    finishAction();
}

void PurchaseLines::eliminar()
{
    m_editor->hide();
    if (!m_current) {
        inform(this, "Seleccione el Producto que desee eliminar en la Orden de Compra");
    } else if (PurchaseLine& line = m_purchase.lines.at(*m_current);
               !line.cerrado || confirmsChangeOfClosed(line)) {
        line.eliminar();
        offerButtonsFor(line);
    }
    finishAction();
}

bool PurchaseLines::confirmsChangeOfClosed(const PurchaseLine& line)
{
    return confirm(
        this,
        line.removed
            ? "El Producto seleccionado está cerrado y eleminado, ¿Está seguro que desea recuperarlo de la Orden de Compra?"
            : "El Producto seleccionado está cerrado, ¿Está seguro que desea eliminarlo de la Orden de Compra?",
        Icon::Exclamation);
}

void PurchaseLines::closeLines()
{
    m_editor->hide();
    std::optional<Closing> closing;
    if (m_current && !m_purchase.lines.at(*m_current).cerrado)
        closing = frmestcom(this);
    else if (
        confirm(this,
                "¿Está seguro que desea cerrar el estado de los Productos pendientes de la Orden de Compra?"))
        closing = Closing::All;

    if (closing == Closing::Line)
        m_purchase.lines.at(*m_current).cerrado = true;
    else if (closing == Closing::All)
        m_purchase.closeAllLines();
    if (closing)
        release();
    finishAction();
}

void PurchaseLines::openEditor()
{
    m_editor->edit(m_purchase.lines.at(m_current.value()));
    Q_EMIT acted();
}

/// Whatever could change the current line has closed the editor first.
void PurchaseLines::acceptEditor()
{
    m_purchase.lines.at(m_current.value()) = m_editor->line();
    finishAction();
}

} // namespace tarvelo
