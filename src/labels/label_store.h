#pragma once

#include "labels/label_plan.h"

namespace tarvelo {

LabelSource readLabelSource(Store& store, const Article& article);

LabelLayout readLabelLayout(Store& store, Kind kind);
/// The positions already used on the sheet that is in the printer; 0 for a roll.
int readSheetCounter(Store& store, const LabelFormat& format);

/// The counter of the sheet in the printer, held from the moment it is read until what was printed on the
/// sheet is stored: another workstation's sheet would otherwise start at the same label, and a wait that
/// the user gives up must come before anything is printed, not between the print and its count. Waits
/// while another workstation is editing the settings of the till or of the labels.
class HeldSheetCounter {
public:
    HeldSheetCounter(Store& store, const LabelFormat& sheet);

    int read() const { return readSheetCounter(m_store, m_sheet); }
    void store(int counter);

private:
    Store& m_store;
    const LabelFormat& m_sheet;
    AdvisoryLock m_lock;
};

void storeSheetCounter(Store& store, const LabelFormat& sheet, int counter);
/// For the set-up screen, which holds the lock itself.
void storeLabelSetup(Store& store, Kind kind, LabelLayout layout, int contetiq1, int contetiq2);

} // namespace tarvelo
