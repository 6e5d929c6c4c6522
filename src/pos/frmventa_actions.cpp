#include "data/settings.h"
#include "documents/returns.h"
#include "pos/frmbusventa.h"
#include "pos/frmcobrar.h"
#include "pos/frmdesctpv.h"
#include "pos/frmvale.h"
#include "pos/sale_screen.h"
#include "pos/sale_store.h"
#include "pos/ticket_printing.h"
#include "ui/choice_panel.h"

namespace tarvelo {

void FrmVenta::nuevo(Lines lines)
{
    m_till.nuevo(m_context.desktop.now(), std::move(lines));
    limpiar();
    showSalesperson(m_salesperson);
}

bool FrmVenta::load(SaleNumber number)
{
    const std::optional<Sale> sale = readSale(m_context.store, number);
    if (!sale) {
        inform(this, "La Orden de Venta seleccionada ya no existe");
        return false;
    }
    m_till.load(*sale);
    limpiar();
    showSalesperson(sale->employee);
    return true;
}

/// Takes a copy, so that a failure leaves the sale on display as it was.
void FrmVenta::aceptar(Sale sale)
{
    sale.employee = m_salesperson;
    sale.iva = readEmpresa(m_context.store).ivav;
    m_till.load(saveSale(m_context.store, std::move(sale)));
    limpiar();
}

/// Returns false when the user cancels the payment.
bool FrmVenta::collect()
{
    m_picking->hideModes();
    Sale sale = m_till.sale();
    const Money due = sale.pendiente;
    const std::optional<Payment> payment = askPayment(this, due);
    if (!payment)
        return false;
    sale.collect(*payment);
    aceptar(std::move(sale));

    // The sale is stored: nothing that goes wrong from here on may hold up the next one.
    attempt([&] {
        showSalesperson(m_salesperson);
        const bool voucher = payment->way == PaymentWay::Vale;
        printSale(m_context, this, m_till.sale(), voucher ? std::optional(due.abs()) : std::nullopt);
    });
    return true;
}

/// Offers to save the sale on display. Returns false when the user stays on it.
bool FrmVenta::leaveSale()
{
    if (!m_till.asksBeforeLeaving())
        return true;
    const std::optional<Answer> answer =
        choose<Answer>(this, {"frmsaltpv", "VENTAS", "¿DESEA GUARDAR LOS DATOS DE LA VENTA?"},
                       {{faces::Si, Answer::Yes}, {faces::No, Answer::No}});
    if (answer != Answer::Yes)
        return answer.has_value();
    // A collected sale is never stored with money owed.
    if (m_till.sale().cobrado && !m_till.sale().pendiente.isZero())
        return collect();
    aceptar(m_till.sale());
    return true;
}

void FrmVenta::finishSale()
{
    if (m_till.mode() == Till::Counter)
        nuevo();
    else
        accept();
}

void FrmVenta::cobrar()
{
    if (collect())
        finishSale();
}

void FrmVenta::ticket()
{
    printSale(m_context, this, m_till.stored());
}

void FrmVenta::vale()
{
    if (readContenedor(m_context.store).printers.tickets.isEmpty()) {
        reportNoTicketPrinter(this);
    } else if (const std::optional<SoldVoucher> voucher = askVoucher(m_context, this)) {
        Sale sale = m_till.sale();
        sale.sellVoucher(voucher->amount, voucher->way, m_context.desktop.now());
        aceptar(std::move(sale));
        nuevo();
    }
}

void FrmVenta::cajon()
{
    openDrawer(m_context, this);
}

void FrmVenta::devolver()
{
    if (std::optional<Returned> returned =
            askReturn(this, m_till.stored().lines, m_context.desktop.today(), {.name = "frmdevpro"}))
        nuevo(std::move(returned->lines));
}

void FrmVenta::descuento()
{
    m_till.deselect();
    refresh();
    if (const std::optional<Discount> discount = askSaleDiscount(this, m_till.saleDiscount()))
        m_till.discountSale(discount->rate);
}

void FrmVenta::nuevaVenta()
{
    if (leaveSale())
        nuevo();
}

void FrmVenta::buscar()
{
    if (!leaveSale())
        return;
    nuevo();
    const std::optional<SaleNumber> number = searchSale(m_context, this);
    if (!number || !load(*number))
        nuevo();
}

void FrmVenta::eliminar()
{
    const bool confirmed =
        m_till.sale().cobrado
            ? confirm(this, "La Orden de Venta seleccionada está Cobrada, ¿está seguro que desea eliminarla?",
                      Icon::Exclamation)
            : confirm(
                this,
                "La Orden de Venta seleccionada está Pendiente de Cobrar, ¿está seguro que desea eliminarla?");
    if (confirmed) {
        deleteSale(m_context.store, m_till.sale().number,
                   {m_context.login.employee, m_context.desktop.now()});
        finishSale();
    } else if (!m_till.hasUnsavedEdits()) {
        nuevo();
    }
}

void FrmVenta::volver()
{
    if (leaveSale())
        accept();
    else
        m_commandBox->setFocus();
}

void FrmVenta::empleado()
{
    const bool byKeyboard = m_empleado->hasFocus();
    const std::vector<Employee> employees = findEmployees(m_context.store, EmployeeCriterion::Nombre, {});
    restoreFocus();
    m_picking->ocultar();
    if (employees.empty()) {
        inform(this, "No se ha dado de alta ningun Usuario", 2000ms);
        usuarios();
        return;
    }
    m_salespeople->generar(employees);
    m_choosingSalesperson = true;
    m_picking->setButtonsShown(false);
    m_name->setText({});
    refresh();
    if (byKeyboard)
        m_salespeople->setFocus();
}

void FrmVenta::usuarios()
{
    restoreFocus();
    m_choosingSalesperson = false;
    m_picking->setButtonsShown(true);
    refresh();
    showSalesperson(m_salesperson);
}

} // namespace tarvelo
