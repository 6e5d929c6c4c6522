#include "programas/wiring.h"

#include "ui/calendario.h"

namespace tarvelo {

Destinations wireScreens(Context& context)
{
    using enum Destination;
    Destinations to;

    // Staff

    // Master files

    // Articles

    // Labels and inventory

    // Sales

    // Purchases

    // Transfers

    // Analyses

    // Desk tools
    to.add(Calendario, [&](QWidget* parent) { calendarios(context, parent); });

    return to;
}

} // namespace tarvelo
