#pragma once

#include "labels/label_format.h"
#include "ui/boxes.h"

class QAbstractButton;

// What the set-up screens and the print-time chooser have in common.

namespace tarvelo {

inline const QString CounterHint = "El número de cada hoja indica cuántas de sus etiquetas ya se han usado.";

/// Gives a button or check box the format's name and a drawing of its paper.
void depict(QAbstractButton* button, const LabelFormat& format);

/// The positions already used on a sheet. It corrects a number above the sheet's size as it is typed.
class CounterBox : public NumberBox {
public:
    explicit CounterBox(const LabelFormat& sheet);
};

} // namespace tarvelo
