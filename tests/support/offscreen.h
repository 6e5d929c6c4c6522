#pragma once

#include <QString>

namespace tarvelo {

/// Makes the application run on an invisible display of 1024 x 768. Call it before one exists.
/// Qt's warnings then go to `onWarning`, but for those about what such a display cannot do.
void useOffscreenDisplay(void (*onWarning)(const QString&));

} // namespace tarvelo
