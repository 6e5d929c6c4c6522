#pragma once

#include "picking/picking_panel.h"
#include "pos/line_panel.h"
#include "pos/salesperson_panel.h"
#include "pos/totals_card.h"
#include "ui/controls.h"

namespace tarvelo {

/// The sale screen. Till holds the sale and its rules; this shows it, asks the questions and saves it.
///
/// frmventa.cpp has its arrangement, focus and letters, and frmventa_actions.cpp what its buttons do.
class FrmVenta : public Screen {
public:
    /// Without a stored sale to open it works as the till.
    FrmVenta(Context& context, QWidget* parent, SaleNumber storedSale = {});

private:
    void layOut();
    void connectEntries();
    void setLetters();
    Button* action(const Face& face, void (FrmVenta::*act)());

    void opened() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void limpiar();
    void refresh();
    void showLine(int index);
    void showSalesperson(EmployeeCode employee);
    void restoreFocus();

    void nuevo(Lines lines = {});
    bool load(SaleNumber number);
    void aceptar(Sale sale);
    bool collect();
    bool leaveSale();
    void finishSale();

    void cobrar();
    void ticket();
    void vale();
    void cajon();
    void devolver();
    void descuento();
    void nuevaVenta();
    void buscar();
    void eliminar();
    void volver();
    void empleado();
    void usuarios();

    Context& m_context;
    const SaleNumber m_storedSale;
    Till m_till;
    /// Who is recorded at the next save, whoever the sale on display names.
    EmployeeCode m_salesperson;
    bool m_choosingSalesperson = false;

    Readout* m_number = new Readout("Nº Venta :", Readout::Header);
    Readout* m_date = new Readout("Fecha :", Readout::Header);
    Readout* m_time = new Readout("Hora :", Readout::Header);
    Readout* m_name = new Readout("Empleado :", Readout::Header);
    CommandBox* m_commandBox = new CommandBox;
    PickingPanel* m_picking = new PickingPanel(*this, m_context.store, Host::Sale, m_commandBox);
    SalespersonPanel* m_salespeople = new SalespersonPanel;
    LinePanel* m_lines = new LinePanel(*this, m_context, m_till);
    QVBoxLayout* m_leftColumn = vbox({m_picking, m_salespeople, grow(m_lines)});
    TotalsCard* m_totals = new TotalsCard;
    NotesBox* m_observations = new NotesBox;
    QWidget* m_observationsField = nullptr;

    Button* m_empleado;
    Button* m_cobrar;
    Button* m_vale;
    Button* m_devolver;
    Button* m_nuevaVenta;
    Button* m_buscar;
    Button* m_descuento;
    Button* m_ticket;
    Button* m_cajon;
    Button* m_eliminar;
    Button* m_volver;
};

} // namespace tarvelo
