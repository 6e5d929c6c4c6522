#include "pos/till.h"

namespace tarvelo {
namespace {

Till::LineOffer offerFor(const Line& line)
{
    // A returned line keeps its direction whatever its price, also at 0.
    const bool priced = !line.removed && !line.devuelta && line.precio.isPositive();
    return {.devolver = priced, .eliminar = true, .descuento = priced, .modificar = !line.removed};
}

} // namespace

bool Till::takesEntries() const
{
    // A list opens a pending sale only to collect it, and BUSCAR finds a collected one only to print or
    // return it.
    return !isStored() || m_sale.cobrado == (m_mode == OneSale);
}

void Till::show(const Sale& sale)
{
    m_sale = m_stored = sale;
    m_returnMarker = false;
    deselect();
}

void Till::nuevo(const QDateTime& now, Lines lines)
{
    show({});
    if (!lines.empty())
        m_sale.startAt(now);
    m_sale.lines = std::move(lines);
    calculos();
}

void Till::load(const Sale& sale)
{
    show(sale);
    m_offer = {.cobrar = !sale.cobrado,
               .ticket = sale.cobrado,
               .nuevaVenta = m_mode == Counter,
               .descuento = m_mode == Counter && !sale.cobrado};
}

void Till::calculos()
{
    m_sale.calculos();
    reviewOffer();
}

void Till::reviewOffer()
{
    const Lines& lines = m_sale.lines;
    m_offer = {.cobrar = !std::ranges::all_of(lines, &Line::removed),
               .vale = lines.empty(),
               .nuevaVenta = m_mode == Counter && !lines.empty(),
               .descuento = !m_sale.base.isZero() && !m_sale.total().isNegative() && !m_returnMarker};
}

int Till::addUnit(const Pick& pick, const QDateTime& now)
{
    deselect();
    m_sale.startAt(now);
    const int index = tarvelo::addUnit(m_sale.lines, pick, m_sale.fecha);
    calculos();
    return index;
}

int Till::addFreeLine(const QDateTime& now)
{
    deselect();
    m_sale.startAt(now);
    m_sale.lines.push_back({.fecha = m_sale.fecha});
    reviewOffer();
    return int(m_sale.lines.size()) - 1;
}

void Till::discountSale(Percent rate)
{
    SaleDiscount::applyTo(m_sale.lines, rate);
    m_sale.calculos();
}

void Till::select(int index)
{
    m_selected = index;
    if (!selected() || selected()->pago)
        m_lineOffer = {};
    else
        m_lineOffer = isStored() ? LineOffer{true, true, true, true} : offerFor(line());
}

void Till::returnLine()
{
    line().devolver();
    m_returnMarker = true;
    m_lineOffer = {.eliminar = true, .modificar = true};
    calculos();
}

void Till::toggleRemoval()
{
    line().removed = !line().removed;
    m_lineOffer = offerFor(line());
    calculos();
}

void Till::discountLine(const Discount& discount)
{
    Line& discounted = line();
    discounted.dto = discount.rate;
    discounted.precio = discounted.prefin.isNegative() ? -discount.net : discount.net;
    m_sale.calculos();
}

void Till::editLine(const LineEdit& edit)
{
    Line& edited = line();
    edited.descrip = edit.descrip;
    edited.cant = edit.cant;
    if (edit.precio.isZero() || edited.dto == 100_pct) {
        edited.dto = {};
        edited.prefin = edit.precio;
    } else if (edit.precio != edited.precio) {
        edited.prefin = edit.precio.scaled(Percent::Whole, Percent::Whole - edited.dto.hundredths());
    }
    edited.precio = edit.precio;
    m_lineOffer.devolver = m_lineOffer.descuento = !edited.devuelta && edit.precio.isPositive();
    calculos();
}

} // namespace tarvelo
