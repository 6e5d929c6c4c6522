#include "gallery/gallery.h"

namespace tarvelo {

void tourShell(Gallery& gallery)
{
    gallery.go(Destination::Calendario);
    gallery.shoot();
}

} // namespace tarvelo
