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
};

} // namespace tarvelo
