#pragma once

#include "picking/pick.h"
#include "pos/discount.h"
#include "pos/sale.h"

#include <QDateTime>

namespace tarvelo {

/// What the line editor changes.
struct LineEdit {
    QString descrip;
    int cant = 0;
    Money precio;
};

/// The sale on display, the edits that can be made to it and what is on offer after each. It stores nothing.
class Till {
public:
    enum Mode {
        Counter, ///< Goes from one customer to the next.
        OneSale, ///< Opened by a list on a stored sale.
    };

    struct Offer {
        bool cobrar = false;
        bool ticket = false;
        bool vale = false;
        bool nuevaVenta = false;
        bool descuento = false;
    };
    struct LineOffer {
        bool devolver = false;
        bool eliminar = false;
        bool descuento = false;
        bool modificar = false;
    };

    explicit Till(Mode mode) : m_mode(mode) {}

    Mode mode() const { return m_mode; }
    const Sale& sale() const { return m_sale; }
    /// As it was loaded, without the edits made since.
    const Sale& stored() const { return m_stored; }
    bool isStored() const { return bool(m_sale.number); }
    bool hasUnsavedEdits() const { return m_sale != m_stored; }

    const Offer& offer() const { return m_offer; }
    /// Whether lines, observations and the salesperson can be entered.
    bool takesEntries() const;
    bool asksBeforeLeaving() const { return !m_sale.lines.empty() && takesEntries() && m_offer.cobrar; }

    /// Starts a new sale, which is dated when its first line comes. A return starts with the lines that
    /// come back, and so at `now`.
    void nuevo(const QDateTime& now, Lines lines = {});
    void load(const Sale& sale);
    /// Recomputes the totals and, from them, the offer.
    void calculos();
    /// Recomputes the offer alone. On a collected sale that trades TICKET for COBRAR, which saves edits.
    void reviewOffer();

    void setObservations(const QString& text) { m_sale.obsreco = text; }
    /// These two return the position of the line, and leave none selected.
    int addUnit(const Pick& pick, const QDateTime& now);
    int addFreeLine(const QDateTime& now);

    /// A discount on the whole sale, over the lines as they are now.
    SaleDiscount saleDiscount() const { return SaleDiscount(m_sale.lines); }
    void discountSale(Percent rate);

    /// -1 for none.
    int selectedIndex() const { return m_selected; }
    const Line* selected() const { return m_selected < 0 ? nullptr : &m_sale.lines[size_t(m_selected)]; }
    const LineOffer& lineOffer() const { return m_lineOffer; }
    void select(int index);
    void deselect() { select(-1); }

    // These act on the selected line, which stays selected.
    void returnLine();
    void toggleRemoval();
    void discountLine(const Discount& discount);
    void editLine(const LineEdit& edit);

private:
    void show(const Sale& sale);
    Line& line() { return m_sale.lines.at(size_t(m_selected)); }

    const Mode m_mode;
    Sale m_sale;
    Sale m_stored;
    Offer m_offer;
    int m_selected = -1;
    LineOffer m_lineOffer;
    /// A line of this sale was turned into a return, which rules out a discount on the whole of it.
    bool m_returnMarker = false;
};

} // namespace tarvelo
