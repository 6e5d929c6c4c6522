/*
 * Runs the purchase screen, where an order is entered, changed, paid, printed or deleted. One
 * Purchase in memory is shared by the form, the lines and the payments, and savePurchase() writes
 * it to the store. Three values decide what the user sees: the purchase, the mode (browsing,
 * entering or modifying) and the panel (lines, payments or picking). Actions change those values
 * and then call refresh(), which sets the widgets to match. A whole purchase is put on screen
 * through present(), which also ends any line editing and goes back to the lines.
 */
#include "purchases/frmcompra.h"

#include "articles/article_screen.h"
#include "documents/document_screen.h"
#include "picking/picking_panel.h"
#include "purchases/frmbuscompra.h"
#include "purchases/payments_panel.h"
#include "purchases/purchase_form.h"
#include "purchases/purchase_lines.h"
#include "purchases/purchase_prints.h"
#include "purchases/purchase_store.h"
#include "stock/posting.h"

namespace tarvelo {
namespace {

class FrmCompra : public DocumentScreen {
public:
    FrmCompra(Context& context, QWidget* parent, std::optional<PurchaseNumber> only);

protected:
    void opened() override;

private:
    enum class Panel { Lines, Payments, AddProducts };

    void layOut();
    void connectParts();
    void connectPicking();
    void setCommands();

    bool isEditing() const { return m_mode != PurchaseMode::Browsing; }
    // Reads the purchase again, so that a print shows what was saved and not the edits in
    // progress. The one in memory stands in when the store has none under this number, as with a
    // purchase not yet saved.
    Purchase asStored() { return readPurchase(m_context.store, m_purchase.number).value_or(m_purchase); }
    void present(Purchase purchase, PurchaseMode mode);
    void load(PurchaseNumber number);
    void limpiar();
    void refresh();
    Button* wayBack() const;

    void nuevo() override;
    void buscar() override;
    void modificar() override;
    void eliminar() override;
    bool confirmsDeletion();
    void borrar();
    void imprimir() override { frmimpcom(m_context, this, asStored()); }
    bool validar();
    void guardar() override;
    void cancelar() override;

    void ocultart();
    void mostrart();
    void openPayments();
    void closePayments();
    void barras(const Scan& scan);
    void viewLineArticle(const PurchaseLine& line);

    // Declared before the parts below, whose initialisers use it: members are initialised in the
    // order of declaration.
    Context& m_context;
    /// Set when the screen was opened on one purchase and serves no other.
    const std::optional<PurchaseNumber> m_only;
    // The parts are given this object once, when they are built, and follow it from then on.
    // Assign to it to show another purchase; never replace the object itself.
    Purchase m_purchase;
    PurchaseMode m_mode = PurchaseMode::Browsing;
    Panel m_panel = Panel::Lines;

    Readout* m_number = new Readout("Nº Compra :", Readout::Header);
    Readout* m_date = new Readout("Fecha :", Readout::Header);
    PurchaseForm* m_form = new PurchaseForm(*this, m_context, m_purchase, m_commandBox);
    PurchaseLines* m_lines = new PurchaseLines(m_purchase, m_commandBox);
    PaymentsPanel* m_payments = new PaymentsPanel(m_context, m_purchase, m_commandBox);
    PickingPanel* m_picking = new PickingPanel(*this, m_context.store, Host::Purchase, m_commandBox);
    Button* m_leavePicking = button(faces::Volver, [this] { mostrart(); });
    Button* m_inventario = button({{}, "boxes", "INVENTARIO"}, [this] { ocultart(); });
    Button* m_pagos = button({{}, "cash-coin", "PAGOS"}, [this] { openPayments(); });
    // Null until layOut() has run, like m_side and m_pickingHint.
    QWidget* m_tools = nullptr;
    /// The invoice and the totals, or the editor of a line.
    QWidget* m_side = nullptr;
    QWidget* m_pickingHint = nullptr;
};

// layOut() has to come before refresh(), which shows and hides the groups that layOut() creates.
// No purchase is read here; that waits for opened().
FrmCompra::FrmCompra(Context& context, QWidget* parent, std::optional<PurchaseNumber> only)
    : DocumentScreen(parent, "frmcompra", "ORDEN DE COMPRA"), m_context(context), m_only(only)
{
    layOut();
    connectParts();
    connectPicking();
    setCommands();
    refresh();
}

void FrmCompra::layOut()
{
    addToHeader(m_number);
    addToHeader(m_date);
    m_picking->addButton(m_leavePicking);
    QLabel* hint = label("Elija CALZADO, TEXTIL o COMPLEMENT. y cómo buscar el producto,\n"
                         "o pulse NUEVO para añadir una línea sin producto",
                         Look::Caption);
    hint->setAlignment(Qt::AlignCenter);
    m_pickingHint = card(vbox({hint}));
    m_tools = group(hbox({m_inventario, m_lines->buttons(), m_pagos}));
    // The lines, the payments, the picking panel and its hint share one column, and refresh()
    // shows those that belong to the current panel.
    QLayout* work = vbox({hbox({grow(m_commandBox), m_tools}), grow(m_lines), grow(m_payments), m_picking,
                          grow(m_pickingHint)});
    m_side = group(vbox({grow(m_form->side()), grow(m_lines->editor())}));
    arrange(m_form->top(), work, m_side);
    m_modificar->setMain(m_only.has_value());
}

void FrmCompra::connectParts()
{
    on(m_commandBox, &CommandBox::scanned, [this](Scan scan) { barras(scan); });
    on(m_form, &PurchaseForm::vatChanged, [this] { refresh(); });
    on(m_lines, &PurchaseLines::acted, [this] { refresh(); });
    on(m_lines, &PurchaseLines::opened, [this](const PurchaseLine& line) { viewLineArticle(line); });
    on(m_payments, &PaymentsPanel::changed, [this] { refresh(); });
    on(m_payments->resumen(), &Button::clicked, [this] { printPaymentSummary(m_context, this, asStored()); });
    on(m_payments->volver(), &Button::clicked, [this] { closePayments(); });
}

void FrmCompra::connectPicking()
{
    // Selects the line that was added or raised and leaves the picking panel if it is open. After
    // a scan it is closed already, by barras(). A pick that arrives with the payments open leaves
    // them on show.
    const auto showAdded = [this](size_t position) {
        m_lines->setCurrent(position);
        if (m_panel == Panel::AddProducts)
            mostrart();
    };
    // `showAdded` is captured by copy, because it is local to this function and the connection
    // outlasts it.
    on(m_picking, &PickingPanel::picked,
       [=, this](const Pick& pick) { showAdded(m_purchase.addUnit(pick, m_context.desktop.today())); });
    on(m_picking, &PickingPanel::freeLineRequested,
       [=, this] { showAdded(m_purchase.addFreeLine(m_context.desktop.today())); });
    on(m_picking, &PickingPanel::finished, [this] { refresh(); });
    on(m_picking, &PickingPanel::searchingChanged, [this] { refresh(); });
}

/// The box is off while browsing, so the buttons of that state have no letter here.
void FrmCompra::setCommands()
{
    // For letters that act on the whole purchase, even from the picking panel. It asks isEnabled()
    // and not isVisible(), because PAGOS is hidden there together with m_tools. The panel is
    // closed first, so that the picking part is restored through mostrart() before the button
    // acts.
    const auto onDocument = [this](char letter, Button* button) {
        const auto press = [this, button] {
            if (m_panel == Panel::AddProducts)
                mostrart();
            button->click();
        };
        return Command{letter, [button] { return button->isEnabled(); }, press};
    };
    // Worked out at each use: C cancels the line editor while that is visible, and otherwise the
    // whole purchase.
    const auto cancelShown = [this] {
        return m_lines->editor()->isVisible() ? m_lines->editor()->cancelar() : m_cancelar;
    };
    // N, C and V each stand twice. The condition of each entry tells the two uses apart, so a new
    // entry that repeats a letter needs a condition that does not hold together with the others.
    m_commandBox->setCommands({
        whenShown('A', m_lines->editor()->aceptar()),
        whenShown('N', m_picking->nuevoButton()),
        whenAvailable('N', m_payments->nuevo()),
        onDocument('G', m_guardar),
        {'C', [=] { return cancelShown()->isVisible(); }, [=] { cancelShown()->click(); }},
        whenShown('C', m_picking->kindButton(Kind::Calzado)),
        whenShown('V', m_leavePicking),
        whenShown('V', m_payments->volver()),
        onDocument('P', m_pagos),
        whenShown('T', m_picking->kindButton(Kind::Textil)),
        whenShown('O', m_picking->kindButton(Kind::Complementos)),
        whenShown('F', m_picking->fisicoButton()),
        whenShown('D', m_picking->descripcionButton()),
    });
}

// Without m_only the screen starts empty, with the focus on NUEVO. With m_only, MODIFICAR gets the
// focus if the purchase was found, and the way out if the store no longer has it, since load()
// then leaves a purchase without a number.
void FrmCompra::opened()
{
    load(m_only.value_or(PurchaseNumber()));
    (!m_only ? m_nuevo : m_purchase.number ? m_modificar : m_volver)->setFocus();
}

// Puts a purchase on screen in the given mode. `purchase` is taken by value because modificar()
// passes m_purchase itself: the copy is what gets moved back.
void FrmCompra::present(Purchase purchase, PurchaseMode mode)
{
    // Before the assignment, while the purchase that the line editor works on is still the one in
    // memory.
    m_lines->release();
    m_panel = Panel::Lines;
    m_purchase = std::move(purchase);
    m_mode = mode;
    // The form first, since the totals show the rate only while editing or on a stored purchase.
    m_form->load(isEditing());
    refresh();
    m_commandBox->reset();
}

// A number that is empty or not in the store gives an empty purchase, not an error; callers tell
// by its missing number.
void FrmCompra::load(PurchaseNumber number)
{
    limpiar();
    present(readPurchase(m_context.store, number).value_or(Purchase{}), PurchaseMode::Browsing);
}

// Also drops the selected line and the picking search, which present() leaves alone.
void FrmCompra::limpiar()
{
    m_lines->setCurrent({});
    m_picking->limpiarc();
    present({}, PurchaseMode::Browsing);
}

// Derives the whole state of the screen from m_panel, m_mode and m_purchase, and changes none of
// them, so it can be called after any change and as often as needed.
void FrmCompra::refresh()
{
    const bool adding = m_panel == Panel::AddProducts;
    for (QWidget* part : {m_form->top(), m_side, m_tools, m_bottomRow})
        part->setVisible(!adding);
    // A line's editor takes the place of the invoice and the totals.
    m_form->side()->setVisible(m_lines->editor()->isHidden());
    m_lines->setVisible(m_panel == Panel::Lines);
    m_payments->setVisible(m_panel == Panel::Payments);
    m_picking->setVisible(adding);
    m_pickingHint->setVisible(adding && !m_picking->isSearching());

    const bool editing = isEditing();
    refreshButtons(editing, bool(m_purchase.number));
    // Comes after refreshButtons(), whose settings it overrides: a screen tied to one purchase can
    // neither start nor look for another.
    if (m_only) {
        m_nuevo->setEnabled(false);
        m_buscar->setEnabled(false);
        m_eliminar->setEnabled(!editing);
    }
    const PurchaseTotals totals = m_purchase.calculos();
    m_inventario->setEnabled(editing);
    // PAGOS opens when there are payments to see, or when some can be added. With 100 to pay and
    // nothing paid it is off while browsing and on while editing; with 40 already paid it is on in
    // both.
    m_pagos->setEnabled(!totals.pagado.isZero() || (editing && !totals.pendiente.isZero()));
    setEscapeButton(wayBack());

    // A new purchase takes its number when it is first saved.
    m_number->setText(m_purchase.number ? QString::number(m_purchase.number.value()) : "Nueva");
    m_date->setText(formatDate(m_purchase.fechCom));
    // An empty screen has neither a number nor an edit in progress, so it shows no number and no
    // date.
    for (Readout* readout : {m_number, m_date})
        readout->setVisible(editing || m_purchase.number);
    m_form->showTotals();
    m_payments->refresh();
    m_lines->refresh(editing);
}

// The button that Escape presses, so that it leaves the innermost thing open: the line editor,
// then the panel, then the screen.
Button* FrmCompra::wayBack() const
{
    switch (m_panel) {
    case Panel::Lines: return m_lines->editor()->isHidden() ? m_volver : m_lines->editor()->cancelar();
    case Panel::Payments: return m_payments->volver();
    case Panel::AddProducts: return m_leavePicking;
    }
    // A new Panel value needs its own case above, since running on to this point is undefined
    // behaviour.
    Q_UNREACHABLE();
}

// Nothing is stored yet: the purchase lives in memory until guardar().
void FrmCompra::nuevo()
{
    limpiar();
    present(newPurchase(m_context.store, m_context.login.employee, m_context.desktop.today()),
            PurchaseMode::Entering);
}

void FrmCompra::buscar()
{
    limpiar();
    // Leaving the search without a choice gives an empty number, and so an empty screen.
    load(searchPurchase(m_context, this).value_or(PurchaseNumber()));
    m_buscar->setFocus();
}

void FrmCompra::modificar()
{
    present(m_purchase, PurchaseMode::Modifying);
}

void FrmCompra::eliminar()
{
    // Read again, so that the question to the user rests on what the store holds now. If the
    // purchase is gone, the number comes back empty and the user is asked to select one.
    load(m_purchase.number);
    if (!m_purchase.number)
        inform(this, "Seleccione la Orden de Compra que desee eliminar", 2000ms);
    else if (confirmsDeletion())
        borrar();
    m_buscar->setFocus();
    // Reached after a refusal too, so a screen on one purchase closes whatever the answer was.
    if (m_only)
        accept();
}

bool FrmCompra::confirmsDeletion()
{
    if (m_purchase.isInvoiced()) {
        return confirm(this,
                       "La Orden de Compra seleccionada está Facturada, ¿está seguro que desea eliminarla?",
                       Icon::Exclamation);
    }
    return confirm(
        this,
        "La Orden de Compra seleccionada está Pendiente de Facturar, ¿está seguro que desea eliminarla?");
}

void FrmCompra::borrar()
{
    // Stays false unless the deletion returns true, so the notice about stock appears only when
    // stock did move.
    bool movedStock = false;
    attempt([&] { movedStock = deletePurchase(m_context.store, m_purchase.number); });
    limpiar();
    if (movedStock)
        inform(this, StockUpdatedText, 2000ms);
}

/// The supplier button never keeps the focus while editing: it goes to the command box.
bool FrmCompra::validar()
{
    // `&&` stops at the first thing missing, so the user gets one message at a time. The product
    // check looks at the taxable base and not at the number of lines: lines that add up to zero
    // count as none.
    return require(bool(m_purchase.supplier), m_commandBox, "Introduzca el Proveedor en la Orden de Compra")
           && require(!m_purchase.calculos().base.isZero(), m_inventario,
                      "Introduzca algún Producto en la Orden de Compra")
           && require(!m_purchase.forpag.isEmpty(), m_form->paymentFormList(),
                      "Introduzca la Forma de Pago en la Orden de Compra");
}

void FrmCompra::guardar()
{
    if (!validar())
        return;
    SavedPurchase saved;
    // When the save fails, the mode and the purchase stay as they are, and the user can go on
    // editing.
    if (!attemptSave([&] { saved = savePurchase(m_context.store, m_purchase); }))
        return;
    if (const std::optional<size_t> current = m_lines->current())
        m_lines->setCurrent(saved.purchase.positionOf(saved.lineKeys.at(*current)));
    present(saved.purchase, PurchaseMode::Browsing);
    // After present(), which loads the form again.
    if (m_only)
        m_form->lockSupplier();
    if (saved.movedStock)
        inform(this, StockUpdatedText, 2000ms);
    (m_only ? m_volver : m_nuevo)->setFocus();
    if (m_only && m_purchase.calculos().pendiente.isZero())
        accept();
}

void FrmCompra::cancelar()
{
    // Drops the edits by emptying the screen; the stored purchase is not shown again.
    limpiar();
    m_nuevo->setFocus();
    if (m_only)
        accept();
}

// Opens the picking panel in place of the form, the lines and the tools. The line editor is
// released first, and refresh() comes last because it reads m_panel.
void FrmCompra::ocultart()
{
    m_commandBox->reset();
    m_lines->release();
    m_picking->setButtonsEnabled(true);
    m_picking->hideModes();
    m_picking->ocultar();
    m_panel = Panel::AddProducts;
    refresh();
}

// The way back from ocultart() to the lines.
void FrmCompra::mostrart()
{
    m_commandBox->reset();
    m_picking->mostrar();
    m_panel = Panel::Lines;
    refresh();
}

void FrmCompra::openPayments()
{
    m_payments->load(m_mode);
    m_lines->release();
    m_panel = Panel::Payments;
    refresh();
    // While browsing the command box is off, so the focus goes to a button instead.
    if (isEditing())
        m_commandBox->reset();
    else
        m_payments->volver()->setFocus();
}

void FrmCompra::closePayments()
{
    // The focus moves before refresh() hides the payments, since Qt passes the focus of a hidden
    // widget on to another of its own choosing.
    if (isEditing())
        m_commandBox->reset();
    else
        m_pagos->setFocus();
    m_panel = Panel::Lines;
    refresh();
}

// A scan counts from any panel. Picking is closed and the line editor released before the code is
// handed on, so that the unit it adds finds the lines ready.
void FrmCompra::barras(const Scan& scan)
{
    if (m_panel == Panel::AddProducts)
        mostrart();
    m_lines->releaseForScan();
    m_picking->barras(scan);
}

void FrmCompra::viewLineArticle(const PurchaseLine& line)
{
    // A line added without a product has no article to show.
    if (line.article)
        viewArticle(m_context, this, *line.article);
    m_imprimir->setFocus();
}

} // namespace

void maintainPurchases(Context& context, QWidget* parent)
{
    FrmCompra(context, parent, std::nullopt).exec();
}

// With a number given, the constructor sets m_only, and that restricts the buttons and makes the
// screen close by itself.
void openPurchase(Context& context, QWidget* parent, PurchaseNumber number)
{
    FrmCompra(context, parent, number).exec();
}

} // namespace tarvelo
