#pragma once

#include "core/money.h"

namespace tarvelo {

/// A cost as only the staff can read it on a label: the digits 1 to 9 and 0 become the ten characters of
/// the key word, where a blank drops its digit. Empty for a cost of 0 and for a blank key word.
QString codificar(Money cost, const QString& palabra);

} // namespace tarvelo
