#include "pos/totals_card.h"

namespace tarvelo {

TotalsCard::TotalsCard()
{
    setLayout(vbox({card(vbox({m_base, m_des, m_total, m_pagado, m_pendiente}, 12))}));
}

void TotalsCard::setSale(const Sale& sale)
{
    m_base->setText(sale.base.toString());
    m_des->setText(sale.des.toString());
    m_total->setText(sale.total().toString());
    m_pagado->setText(sale.pagado.toString());
    m_pendiente->setText(sale.pendiente.toString());
}

} // namespace tarvelo
