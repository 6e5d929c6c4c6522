#pragma once

#include "labels/label_format.h"
#include "ui/context.h"

// The questions on the way to a label print.

namespace tarvelo {

struct SizeChoice {
    /// Nothing stands for every size.
    std::optional<int> slot;
};

/// frmtanu. Nothing when the user cancels.
std::optional<SizeChoice> askSize(QWidget* parent, Kind kind, const QStringList& sizes);

/// frmimpstok: whether each size gets as many labels as it has stock.
bool askByStock(QWidget* parent);

/// frmimpetiq, which also stores a sheet counter that was corrected in it. Null when the user leaves.
const LabelFormat* askFormat(Context& context, QWidget* parent);

/// frmetiquetas. 0 when the user cancels.
int askCount(QWidget* parent);

} // namespace tarvelo
