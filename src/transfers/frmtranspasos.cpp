/*
 * Runs the transfer screen as a small state machine over one Transfer held in memory. Buttons,
 * scans and picks change that copy or the state, and refresh derives from both what is visible and
 * enabled. The line editor works directly on the same lines, so its edits show at once but reach
 * the store only through guardar. After a save or a return, load reads the document back, and
 * display replaces the copy, the state and the controls together.
 */
#include "transfers/frmtranspasos.h"

#include "documents/document_screen.h"
#include "documents/list_parts.h"
#include "documents/returns.h"
#include "informes/printing.h"
#include "masters/name_screens.h"
#include "picking/picking_panel.h"
#include "staff/frmempleados.h"
#include "stock/posting.h"
#include "transfers/frmbustran.h"
#include "transfers/line_editor.h"
#include "transfers/transfer_report.h"
#include "transfers/transfer_store.h"
#include "ui/controls.h"

namespace tarvelo {
namespace {

// Follows the column order of the m_lines table; chooseLine compares the clicked column with these
// values, so a column added or moved there must be matched here.
enum Column { SizeColumn, DescriptionColumn, UnitsColumn, CostColumn };

/// One window with two panels around the same lines: the document, and the picking with the line editor.
class FrmTranspasos : public DocumentScreen {
public:
    FrmTranspasos(Context& context, QWidget* parent);

private:
    enum class State {
        Browsing,
        /// Browsing the return that was just made, which is not offered for a return itself.
        Returned,
        Editing,
        EditingLines,
    };

    // The screen opens through the same path as CANCELAR: an empty document with the focus on
    // NUEVO.
    void opened() override { cancelar(); }
    void layOut();
    void connectControls();
    void setCommands();
    void refresh();
    bool isEditing() const { return m_state == State::Editing || m_state == State::EditingLines; }
    Store& store() const { return m_context.store; }

    void display(const Transfer& transfer, State state);
    void load(TransferNumber number, State state = State::Browsing);
    void limpiar() { display({}, State::Browsing); }
    void showLines(int current);
    void takeDate();

    void nuevo() override;
    void modificar() override;
    void guardar() override;
    void cancelar() override;
    void buscar() override;
    void eliminar() override;
    void imprimir() override;
    void devolver();
    void chooseEmployee();
    void chooseShop();
    void mostrari();
    void ocultari();
    void chooseLine(int index);
    void lineAdded(int index);

    Context& m_context;
    // Has to be declared before m_editor, which is built with a reference to its lines. Assigning
    // a new transfer keeps that reference valid, since the vector object stays the same and only
    // its contents change.
    Transfer m_transfer;
    State m_state = State::Browsing;

    PickingPanel* m_picking = new PickingPanel(*this, store(), Host::Transfer, m_commandBox);
    LineEditor* m_editor = new LineEditor(m_transfer.lines);
    Table<Line>* m_lines =
        new Table<Line>("Líneas del traspaso", {{"N/T", &Line::numtalla, 64, Qt::AlignHCenter},
                                                {"Descripción", &Line::descrip},
                                                {"U", &Line::cant, 56},
                                                {"Coste", &Line::coste, 112}});
    Readout* m_number = new Readout("Nº Traspaso :", Readout::Header);
    TextBox* m_employee = new TextBox(15);
    TextBox* m_shop = new TextBox(30);
    DateBox* m_date = new DateBox;
    TextBox* m_time = new TextBox(8);
    NotesBox* m_notes = new NotesBox(0, NotesBox::Capitals);
    Readout* m_total = new Readout("TOTAL", Readout::Total);

    Button* m_employeeButton = button({{}, "person", "EMPLEADO"}, [this] { chooseEmployee(); });
    Button* m_shopButton = button({{}, "shop", "TIENDA"}, [this] { chooseShop(); });
    Button* m_inventario = button({"&INVENTARIO", "boxes"}, [this] { mostrari(); });
    Button* m_devolver = button({"&DEVOLVER", "arrow-return-left"}, [this] { devolver(); });
    Button* m_closeLines =
        button({"&VOLVER", faces::Volver.icon, "SALIR"}, [this] { ocultari(); })->setMain();

    // Both panels stay null until layOut builds them, and refresh uses them unchecked, so layOut
    // must run first.
    QWidget* m_header = nullptr;
    QWidget* m_lineTools = nullptr;
};

FrmTranspasos::FrmTranspasos(Context& context, QWidget* parent)
    : DocumentScreen(parent, "frmtranspasos", "TRASPASOS"), m_context(context)
{
    m_time->setReadOnly(true);
    m_time->setFocusPolicy(Qt::NoFocus);
    m_inventario->setFocusPolicy(Qt::NoFocus);
    // Lines marked for removal stay in the list, shown in red, and can be recovered until the save
    // purges them.
    m_lines->setRed(&Line::removed);
    m_lines->keepRowsShown(theme::LinesShown);
    layOut();
    connectControls();
    setCommands();
    refresh();
}

void FrmTranspasos::layOut()
{
    addToHeader(m_number);
    m_header = card(vbox({pickedField("Empleado :", m_employee, m_employeeButton),
                          pickedField("Tienda :", m_shop, m_shopButton),
                          evenRow({field("Fecha :", m_date), field("Hora :", m_time)}),
                          grow(field("Observaciones del Traspaso :", m_notes))}));
    // The shop's name may also be typed.
    m_shop->setFocusPolicy(Qt::StrongFocus);
    // This VOLVER keeps clear of the bottom row, where a second tap would land on CANCELAR.
    QWidget* filters = m_picking->placeFilters(3);
    m_lineTools = group(vbox({m_editor, filters, spacer(), m_closeLines}));
    QWidget* side = group(vbox({grow(m_header), grow(m_lineTools), card(vbox({m_total}))}));

    // The search boxes stand beside the command box, as on a sale, and leave the lines their room.
    QHBoxLayout* boxes = hbox({grow(m_commandBox, 3)});
    m_picking->placeSearchBoxes(boxes);
    QVBoxLayout* linesColumn = vbox({boxes, m_picking, grow(m_lines)});
    m_picking->shareRoomWith(linesColumn, m_lines);
    // The two buttons share one place because refresh shows just one of them at a time.
    arrange(nullptr, linesColumn, side, {onePlace({m_inventario, m_devolver})});
    setTabOrder(m_notes, m_commandBox);
}

void FrmTranspasos::connectControls()
{
    on(m_date, &QLineEdit::editingFinished, [this] { takeDate(); });
    // Enter in either box goes on to the command box, ready for a scan or a letter.
    for (QLineEdit* box : std::array<QLineEdit*, 2>{m_shop, m_date})
        connect(box, &QLineEdit::returnPressed, m_commandBox, &CommandBox::reset);
    on(m_lines, &Grid::chosen, [this](int index) { chooseLine(index); });
    // The editor's buttons are switched off before the scan is handled, so they no longer act on
    // the line chosen earlier.
    on(m_commandBox, &CommandBox::scanned, [this](Scan scan) {
        m_editor->disableButtons();
        m_picking->barras(scan);
    });

    // addUnit changes the lines and gives the index of the one it touched, which lineAdded then
    // selects.
    on(m_picking, &PickingPanel::picked,
       [this](const Pick& pick) { lineAdded(addUnit(m_transfer.lines, pick, m_context.desktop.today())); });
    on(m_picking, &PickingPanel::freeLineRequested, [this] {
        // Only the date is given; the other members keep their defaults, which make it the free
        // line with one unit.
        m_transfer.lines.push_back({.fecha = m_context.desktop.today()});
        lineAdded(int(m_transfer.lines.size()) - 1);
    });
    on(m_picking, &PickingPanel::searchReset, [this] { m_editor->disableButtons(); });

    on(m_editor, &LineEditor::changed, [this](int index) { showLines(index); });
    on(m_editor, &LineEditor::stateChanged, [this] { m_picking->limpiarc(); });
    on(m_editor, &LineEditor::left, [this] { m_commandBox->reset(); });
}

void FrmTranspasos::setCommands()
{
    // D and C are each listed twice, so which button answers depends on which is available and not
    // on the letter alone. Changing what refresh shows or enables can change what a letter does.
    m_commandBox->setCommands({whenAvailable('D', m_editor->devolverButton()),
                               whenAvailable('D', m_picking->descripcionButton()),
                               whenAvailable('I', m_inventario), whenAvailable('N', m_picking->nuevoButton()),
                               whenAvailable('V', m_closeLines), whenAvailable('C', m_cancelar),
                               whenAvailable('C', m_picking->kindButton(Kind::Complementos)),
                               whenAvailable('T', m_picking->kindButton(Kind::Textil)),
                               whenAvailable('F', m_picking->fisicoButton()), whenAvailable('G', m_guardar),
                               whenAvailable('L', m_editor->eliminarButton())});
}

// Derives the whole look of the screen from m_state and m_transfer and changes neither, so it can
// be called at any time. Code that sets m_state has to call it afterwards, or the controls keep
// showing the previous state.
void FrmTranspasos::refresh()
{
    const bool editing = isEditing();
    const bool linesPanel = m_state == State::EditingLines;
    // A transfer not yet saved has no number, so an empty screen and a stored transfer are told
    // apart by it.
    const bool showsStored = !editing && m_transfer.number;
    // Only plain browsing qualifies. The Returned state fails this test, so a return just made
    // shows the disabled INVENTARIO button instead of DEVOLVER.
    const bool returnable = m_state == State::Browsing && compdevolver(m_transfer.lines);

    m_picking->setVisible(linesPanel);
    m_lineTools->setVisible(linesPanel);
    m_number->setVisible(!linesPanel && (editing || showsStored));
    m_header->setVisible(!linesPanel);
    m_bottomRow->setVisible(!linesPanel);
    // Escape goes back one step: from the lines panel to the document, and from the document out
    // of the screen.
    setEscapeButton(linesPanel ? m_closeLines : m_volver);

    refreshButtons(editing, bool(m_transfer.number));
    m_shop->setReadOnly(!editing);
    m_date->setReadOnly(!editing);
    m_notes->setEditable(editing);
    for (Button* each : {m_employeeButton, m_shopButton, m_inventario})
        each->setEnabled(editing);
    m_inventario->setVisible(!returnable);
    m_devolver->setVisible(returnable);

    m_lines->setPlaceholder(linesPanel ? "Escanee una etiqueta o busque un producto"
                            : editing  ? "Escanee una etiqueta o pulse INVENTARIO"
                            : showsStored
                                ? "Este traspaso no tiene productos"
                                : "Pulse NUEVO para hacer un traspaso, o BUSCAR para ver uno anterior");
}

// The one place where the transfer on show is replaced.
void FrmTranspasos::display(const Transfer& transfer, State state)
{
    // The editor lets go first, because its index points into the lines about to be replaced and
    // might lie beyond the end of the new ones.
    m_editor->release();
    m_transfer = transfer;
    m_state = state;
    m_number->setText(QString::number(transfer.number.value()));
    m_date->setValue(transfer.fecha);
    m_time->setValue(formatTime(transfer.hora));
    m_notes->setValue(transfer.obsreco);
    m_picking->limpiarc();
    m_commandBox->reset();
    showLines(0);
    refresh();
    // The names are looked up last: if the store fails here, the lines, the state and the buttons
    // already agree with the transfer.
    m_employee->setValue(employeeName(store(), transfer.employee));
    m_shop->setValue(shopName(store(), transfer.shop));
}

void FrmTranspasos::load(TransferNumber number, State state)
{
    // Emptied first: should the reading fail, a saved transfer must not stay on show as a new one.
    limpiar();
    // If the number no longer has a transfer, an empty one is shown in its place.
    display(readTransfer(store(), number).value_or(Transfer{}), state);
}

// Needed after every change to the lines, since the table and the total are filled from them here.
void FrmTranspasos::showLines(int current)
{
    m_lines->setRows(m_transfer.lines);
    m_lines->select(current);
    m_total->setText(m_transfer.total().toString());
}

// An invalid entry is dropped: the transfer keeps its last good date, and the box is set back to
// it.
void FrmTranspasos::takeDate()
{
    if (m_date->value().isValid())
        m_transfer.fecha = m_date->value();
    m_date->setValue(m_transfer.fecha);
}

void FrmTranspasos::nuevo()
{
    const QDateTime now = m_context.desktop.now();
    const EmployeeCode employee = m_context.login.employee;
    // The logged-in employee is proposed only when the store has a name for the code; otherwise
    // the transfer starts without an employee.
    display({.fecha = now.date(),
             .hora = now.time(),
             .employee = employeeName(store(), employee).isEmpty() ? EmployeeCode() : employee},
            State::Editing);
    m_commandBox->reset();
}

void FrmTranspasos::modificar()
{
    // Editing goes on in the copy already loaded. CANCELAR throws that copy away, so no undo is
    // needed.
    m_state = State::Editing;
    refresh();
    m_commandBox->reset();
}

void FrmTranspasos::guardar()
{
    // Taken here too, so that the save does not depend on the date box having reported the end of
    // its editing.
    takeDate();
    // The shop may have been typed as well as picked, so the text in the box is resolved to a
    // code, with the code already held passed along. Without a shop nothing is saved.
    const ShopCode shop = shopNamed(store(), m_shop->value(), m_transfer.shop);
    if (!require(bool(shop), m_shopButton, "Introduzca la tienda del traspaso"))
        return;
    m_transfer.shop = shop;
    m_transfer.obsreco = m_notes->value();

    TransferNumber number;
    // A failed save returns with the state and the entered data untouched, so the user can try
    // again.
    if (!attemptSave([&] { number = saveTransfer(store(), m_transfer); }))
        return;
    // Reading back replaces new lines that still have no key; saving those once more would insert
    // them a second time.
    load(number);
    m_nuevo->setFocus();
}

void FrmTranspasos::cancelar()
{
    limpiar();
    m_nuevo->setFocus();
}

void FrmTranspasos::buscar()
{
    // The screen is emptied before the search, so leaving without a choice ends on an empty
    // document and drops whatever was on show.
    limpiar();
    if (const std::optional<TransferNumber> number = searchTransfer(m_context, this))
        load(*number);
}

void FrmTranspasos::eliminar()
{
    // Reading from the store covers both an empty screen and a transfer that is no longer there.
    if (!readTransfer(store(), m_transfer.number))
        return inform(this, "Seleccione el traspaso que desee eliminar");
    if (!confirm(this, "¿Está seguro que desea eliminar el traspaso seleccionado"))
        return;

    bool moved = false;
    // A failed deletion ends like CANCELAR, with an empty screen. The stock message appears only
    // when units really moved: a transfer of free lines alone gives none.
    if (!attempt([&] { moved = borrar(store(), m_transfer.number); }))
        return cancelar();
    limpiar();
    if (moved)
        inform(this, StockUpdatedText, 2000ms);
    m_buscar->setFocus();
}

void FrmTranspasos::devolver()
{
    const auto returned = askReturn(this, m_transfer.lines, m_context.desktop.today(),
                                    {.name = "frmdevprotran", .hasScrollBar = true});
    // Leaving the question without an answer changes nothing, and the transfer stays on show.
    if (!returned)
        return;
    // The time is read after the dialog closes, so the return is dated when it was confirmed and
    // not when the dialog opened.
    const QDateTime now = m_context.desktop.now();
    // Either call yields the number to show next. Loading it as Returned keeps DEVOLVER hidden
    // until a transfer is loaded for browsing again.
    load(returned->whole ? devolvert(store(), m_transfer.number, now)
                         : devolverp(store(), m_transfer.number, returned->lines, now),
         State::Returned);
}

void FrmTranspasos::imprimir()
{
    printListing(m_context, this, "ltranspasos", transferReport(store(), m_transfer));
}

void FrmTranspasos::chooseEmployee()
{
    if (const std::optional<EmployeeCode> employee = pickEmployee(m_context, this)) {
        // The code goes into the transfer at once, because guardar does not read the employee box.
        // Leaving the picker without a choice keeps the present employee.
        m_transfer.employee = *employee;
        m_employee->setValue(employeeName(store(), *employee));
    }
    m_commandBox->reset();
}

void FrmTranspasos::chooseShop()
{
    if (const std::optional<ShopCode> shop = pickShop(m_context, this)) {
        // Code and text are set together, so that guardar resolves the text in the box against the
        // matching code.
        m_transfer.shop = *shop;
        m_shop->setValue(shopName(store(), *shop));
    }
    m_commandBox->reset();
}

void FrmTranspasos::mostrari()
{
    m_commandBox->reset();
    m_state = State::EditingLines;
    refresh();
}

// Returns to the document with the line changes kept in memory; they still need GUARDAR to be
// stored. The editor is released so that no line stays open for typing behind the hidden panel.
void FrmTranspasos::ocultari()
{
    m_commandBox->reset();
    m_editor->release();
    m_picking->hideModes();
    m_picking->ocultar();
    m_state = State::Editing;
    refresh();
}

void FrmTranspasos::chooseLine(int index)
{
    const int column = m_lines->currentIndex().column();
    // A click on the units or the cost opens that box; the size and description columns both open
    // the description. Outside the lines panel a click edits nothing.
    if (m_state == State::EditingLines) {
        m_editor->modificar(index, column == UnitsColumn  ? LineEditor::Unidades
                                   : column == CostColumn ? LineEditor::Coste
                                                          : LineEditor::Descripcion);
    } else if (m_state == State::Editing) {
        m_commandBox->reset();
    } else {
        m_imprimir->setFocus();
    }
}

void FrmTranspasos::lineAdded(int index)
{
    // Released first, so that what is typed next cannot go into the line edited before the new
    // unit arrived.
    m_editor->release();
    showLines(index);
}

} // namespace

void openTransfers(Context& context, QWidget* parent)
{
    // exec keeps the caller waiting until the screen closes, and the screen is destroyed on
    // return.
    FrmTranspasos(context, parent).exec();
}

} // namespace tarvelo
