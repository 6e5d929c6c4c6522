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

/// Asks whether all the lines come back or only some units, and then which. The new lines get `date`.
/// `pickerName` is the object name of the unit picker.
std::optional<Returned> askReturn(QWidget* parent, const Lines& lines, QDate date, const QString& pickerName);

} // namespace tarvelo
