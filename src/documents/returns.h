#pragma once

#include "stock/line.h"

class QWidget;

namespace tarvelo {

/// What a customer or a shop brings back of a stored sale or transfer.
struct Returned {
    /// VENTA was chosen, not PRODUCTOS.
    bool whole = false;
    /// The new lines that take the units back.
    Lines lines;
};

/// Whether any of the lines is not itself a return.
bool compdevolver(const Lines& lines);

/// Where the unit pickers of sales and transfers differ.
struct UnitPickerSetup {
    /// The object name.
    QString name;
    /// Besides the buttons that scroll the list a row at a time.
    bool hasScrollBar = false;
};

/// Asks whether all the lines come back or only some units, and then which. The new lines get `date`.
std::optional<Returned> askReturn(QWidget* parent, const Lines& lines, QDate date,
                                  const UnitPickerSetup& picker);

} // namespace tarvelo
