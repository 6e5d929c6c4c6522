/*
 * Builds two widgets for listings: a filter that pairs a read-only box with its picker, and a
 * totals card whose readouts are made once from the captions and then refilled by setTotals.
 */
#include "documents/list_parts.h"

#include <QLineEdit>

namespace tarvelo {

QWidget* pickedField(const QString& caption, QLineEdit* box, QWidget* picker)
{
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    QHBoxLayout* row = hbox({field(caption, box), picker}, 4);
    row->setAlignment(picker, Qt::AlignBottom);
    return group(row);
}

TotalsBar::TotalsBar(std::span<const QString> captions)
{
    m_warnings->setWordWrap(true);
    // The warnings come first and grow, which pushes the amounts to the right.
    std::vector<Cell> cells{grow(m_warnings)};
    for (const QString& caption : captions) {
        m_amounts.push_back(new Readout(caption, Readout::Figure));
        m_amounts.back()->setMinimumWidth(3 * theme::TouchSize);
        cells.emplace_back(m_amounts.back());
    }
    setLayout(vbox({card(hbox(cells, 2 * theme::Margin))}));
}

void TotalsBar::setTotals(std::span<const Money> amounts, const QStringList& warnings)
{
    // Amounts pair with readouts by position alone, so the caller passes them in the order of the
    // captions.
    Q_ASSERT(amounts.size() == m_amounts.size());
    for (size_t position = 0; position < amounts.size(); ++position)
        m_amounts[position]->setText(amounts[position].toString());
    m_warnings->setText(warnings.join(u'\n').trimmed());
}

} // namespace tarvelo
