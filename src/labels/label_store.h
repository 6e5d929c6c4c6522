#pragma once

#include "labels/label_plan.h"

namespace tarvelo {

LabelSource readLabelSource(Store& store, const Article& article);

LabelLayout readLabelLayout(Store& store, Kind kind);
/// The positions already used on the sheet that is in the printer; 0 for a roll.
int readSheetCounter(Store& store, const LabelFormat& format);

/// Waits while another workstation is editing the settings of the till or of the labels.
void storeSheetCounter(Store& store, const LabelFormat& sheet, int counter);
/// For the set-up screen, which holds the lock itself.
void storeLabelSetup(Store& store, Kind kind, LabelLayout layout, int contetiq1, int contetiq2);

} // namespace tarvelo
