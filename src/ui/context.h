#pragma once

#include "core/rights.h"
#include "data/store.h"
#include "desktop/desktop.h"

namespace tarvelo {

/// What lives for the whole run. Every screen that needs any of it is handed this.
struct Context {
    Store& store;
    Desktop& desktop;
    Login login;
    /// From a label read on a screen of footwear or textile to the next edit of an article, the controls that
    /// lead on from the sizes hand the focus back to where the scanner types, on either screen.
    bool scannerHoldsFocus = false;
};

} // namespace tarvelo
