#pragma once

#include "core/money.h"
#include "ui/layout.h"

#include <span>

class QLineEdit;

// What the lists of documents and the analyses are both built from.

namespace tarvelo {

/// A filter whose box is filled only through its button.
QWidget* pickedField(const QString& caption, QLineEdit* box, QWidget* picker);

/// The card under a list: its totals, and beside them what must be known to read them right.
class TotalsBar : public QWidget {
public:
    explicit TotalsBar(std::span<const QString> captions);

    /// One amount per caption.
    void setTotals(std::span<const Money> amounts, const QStringList& warnings);

private:
    std::vector<Readout*> m_amounts;
    QLabel* m_warnings = label({}, Look::Notice);
};

} // namespace tarvelo
