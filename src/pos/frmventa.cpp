#include "pos/frmventa.h"

#include "documents/returns.h"
#include "pos/amount_dialog.h"
#include "pos/sale_screen.h"
#include "ui/focus.h"

#include <QKeyEvent>

namespace tarvelo {
namespace {

constexpr int RightColumnWidth = 304;

} // namespace

FrmVenta::FrmVenta(Context& context, QWidget* parent, SaleNumber storedSale)
    : Screen(parent, "frmventa", "VENTAS", Full), m_context(context), m_storedSale(storedSale),
      m_till(storedSale ? Till::OneSale : Till::Counter), m_salesperson(context.login.employee),
      m_empleado(button({"", "people", "EMPLEADO"}, [this] { empleado(); })),
      m_cobrar(action({"COB&RAR", "cash-coin"}, &FrmVenta::cobrar)->setMain()),
      m_vale(action(faces::Vale, &FrmVenta::vale)),
      m_devolver(action({"&DEVOLVER", "box-arrow-in-down-left"}, &FrmVenta::devolver)),
      m_nuevaVenta(action({"NU&EVO", "file-earmark-plus", "NUEVA VENTA"}, &FrmVenta::nuevaVenta)),
      m_buscar(action(faces::Buscar, &FrmVenta::buscar)),
      m_descuento(action({"DE&SCUENTO", "tags", "DESCUENTO TICKET"}, &FrmVenta::descuento)),
      m_ticket(action({"T&ICKET", "receipt"}, &FrmVenta::ticket)),
      m_cajon(action({"CA&JON", "inbox", "CAJON PORTAMONEDAS"}, &FrmVenta::cajon)),
      m_eliminar(action(faces::Eliminar, &FrmVenta::eliminar)),
      m_volver(escapeButton(faces::Volver, [this] { volver(); }))
{
    layOut();
    connectEntries();
    setLetters();
    refresh();
}

/// A button after whose action, even a failed one, the screen is up to date and ready for the scanner.
Button* FrmVenta::action(const Face& face, void (FrmVenta::*act)())
{
    return button(face, [this, act] {
        attempt([&] { (this->*act)(); });
        refresh();
        restoreFocus();
    });
}

/// Nothing that stays on show moves when the state changes: the search opens between the command box and
/// the lines, which keep eight rows while it lasts, and the buttons keep their places. The observations
/// take what the totals and the buttons leave, and give it to the filters while the search is open.
void FrmVenta::layOut()
{
    for (QWidget* item : std::initializer_list<QWidget*>{m_number, m_date, m_time, m_name, m_empleado})
        addToHeader(item);
    m_observationsField = field("Observaciones de la Venta :", m_observations);
    QWidget* filters = m_picking->placeFilters(3);
    m_picking->shareRoomWith(m_leftColumn, m_lines);
    // VALE goes once the sale has a line, and DEVOLVER is only for a collected sale: one place serves both.
    QWidget* rightColumn = group(vbox({m_totals, grow(m_observationsField), grow(filters), m_lines->buttons(),
                                       hbox({grow(onePlace({m_vale, m_devolver})), grow(m_cobrar)})}));
    rightColumn->setFixedWidth(RightColumnWidth);
    setBody(vbox({grow(hbox({grow(m_leftColumn), rightColumn}, theme::Margin)),
                  evenRow({m_nuevaVenta, m_buscar, m_descuento, m_ticket, m_cajon, m_eliminar, m_volver})},
                 theme::Margin));
    m_commandBox->catchScans();
    // No letter presses EMPLEADO, so it is one Tab away.
    setTabOrder(m_commandBox, m_empleado);
}

void FrmVenta::connectEntries()
{
    const auto deselect = [this] {
        m_till.deselect();
        refresh();
    };
    on(m_commandBox, &CommandBox::scanned, [this, deselect](const Scan& scan) {
        deselect();
        m_picking->barras(scan);
    });
    on(m_picking, &PickingPanel::searchReset, deselect);
    on(m_picking, &PickingPanel::searchingChanged, [this] { refresh(); });
    on(m_picking, &PickingPanel::picked,
       [this](const Pick& pick) { showLine(m_till.addUnit(pick, m_context.desktop.now())); });
    on(m_picking, &PickingPanel::freeLineRequested,
       [this] { showLine(m_till.addFreeLine(m_context.desktop.now())); });
    on(m_picking, &PickingPanel::finished, [this] {
        m_till.calculos();
        refresh();
    });

    on(m_lines, &LinePanel::scrolled, [this] { refresh(); });
    on(m_lines, &LinePanel::acted, [this] {
        refresh();
        restoreFocus();
        if (const Line* line = m_till.selected(); line && line->pago)
            m_ticket->setFocus();
    });

    on(m_salespeople, &SalespersonPanel::chosen, [this](EmployeeCode employee) {
        m_salesperson = employee;
        usuarios();
    });

    on(m_observations, &NotesBox::edited, [this] { m_till.setObservations(m_observations->value()); });
    whenEntered(m_observations, [this] {
        m_till.reviewOffer();
        refresh();
    });
    m_observations->installEventFilter(this);
}

void FrmVenta::setLetters()
{
    std::vector<Command> commands{whenShown('D', m_devolver),
                                  whenEnabled('D', m_picking->descripcionButton()),
                                  whenEnabled('R', m_cobrar),
                                  whenEnabled('I', m_ticket),
                                  whenEnabled('B', m_buscar),
                                  whenEnabled('E', m_eliminar),
                                  whenEnabled('E', m_nuevaVenta),
                                  whenEnabled('V', m_volver).leavingLetter(),
                                  whenEnabled('N', m_picking->nuevoButton()),
                                  whenEnabled('O', m_picking->kindButton(Kind::Complementos)),
                                  whenEnabled('T', m_picking->kindButton(Kind::Textil)),
                                  whenEnabled('C', m_picking->kindButton(Kind::Calzado)),
                                  whenEnabled('F', m_picking->fisicoButton()),
                                  whenEnabled('S', m_descuento),
                                  whenShown('A', m_vale)};
    std::ranges::copy(m_lines->commands(), std::back_inserter(commands));
    m_commandBox->setCommands(std::move(commands));
}

void FrmVenta::opened()
{
    if (!m_storedSale) {
        nuevo();
    } else if (bool loaded = false; attempt([&] { loaded = load(m_storedSale); }) && loaded) {
        m_salesperson = m_till.sale().employee;
    } else {
        accept();
    }
}

void FrmVenta::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (m_commandBox->hasFocus() && (key == Qt::Key_Up || key == Qt::Key_Down))
        m_lines->moveSelection(key == Qt::Key_Up ? -1 : 1);
    else
        Screen::keyPressEvent(event);
}

bool FrmVenta::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_observations && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            restoreFocus();
            return true;
        }
    }
    return Screen::eventFilter(watched, event);
}

/// Shows another sale, with nothing left of the search or the selection of the one before.
void FrmVenta::limpiar()
{
    // Otherwise a control that goes off would pass the focus on to the observations.
    setFocus();
    m_picking->ocultar();
    m_picking->hideModes();
    m_picking->limpiarc();
    m_picking->setButtonsEnabled(m_till.takesEntries());
    m_observations->setValue(m_till.sale().obsreco);
    showLine(0);
    restoreFocus();
}

void FrmVenta::refresh()
{
    const Sale& sale = m_till.sale();
    m_number->setText(sale.number ? QString::number(sale.number.value()) : "Nueva");
    m_date->setText(formatDate(sale.fecha));
    m_time->setText(sale.hora);
    m_totals->setSale(sale);

    const bool searching = m_picking->isSearching();
    const bool choosing = m_choosingSalesperson && !searching;
    // The salespeople stand over the lines, or in their place when there are many.
    m_salespeople->setVisible(choosing);
    m_lines->setVisible(!choosing || !m_salespeople->isCrowded());
    m_lines->refresh();
    m_leftColumn->setStretchFactor(m_salespeople, m_salespeople->isCrowded() ? 1 : 0);
    m_observationsField->setVisible(!searching);

    for (QWidget* entry : std::initializer_list<QWidget*>{m_observations, m_empleado, m_commandBox})
        entry->setEnabled(m_till.takesEntries());
    const Till::Offer& offer = m_till.offer();
    m_cobrar->setEnabled(offer.cobrar);
    m_ticket->setEnabled(offer.ticket);
    m_nuevaVenta->setEnabled(offer.nuevaVenta);
    m_descuento->setEnabled(offer.descuento);
    m_vale->setVisible(offer.vale);
    m_devolver->setVisible(sale.cobrado && compdevolver(m_till.stored().lines));
    m_buscar->setEnabled(m_till.mode() == Till::Counter);
    m_eliminar->setEnabled(m_till.isStored() && m_context.login.mayDeleteSales());
}

void FrmVenta::showLine(int index)
{
    refresh();
    // The list may just have grown or shrunk with the search above it.
    layout()->activate();
    m_lines->scrollTo(index);
}

void FrmVenta::showSalesperson(EmployeeCode employee)
{
    m_name->setText(employeeName(m_context.store, employee));
}

void FrmVenta::restoreFocus()
{
    m_commandBox->reset();
    if (!m_commandBox->isEnabled())
        (m_till.offer().ticket ? m_ticket : m_cobrar)->setFocus();
}

void openTill(Context& context, QWidget* parent)
{
    FrmVenta(context, parent).exec();
}

void openSale(Context& context, QWidget* parent, SaleNumber number)
{
    FrmVenta(context, parent, number).exec();
}

} // namespace tarvelo
