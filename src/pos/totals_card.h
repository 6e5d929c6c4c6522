#pragma once

#include "pos/sale.h"
#include "ui/layout.h"

namespace tarvelo {

/// The amounts of the sale on display.
class TotalsCard : public QWidget {
public:
    TotalsCard();

    void setSale(const Sale& sale);

private:
    Readout* m_base = new Readout("Importe :");
    Readout* m_des = new Readout("Descuento :");
    Readout* m_total = new Readout("TOTAL :", Readout::Total);
    Readout* m_pagado = new Readout("PAGADO :");
    Readout* m_pendiente = new Readout("PENDIENTE :");
};

} // namespace tarvelo
