#include "shell/destinations.h"

namespace tarvelo {

void Destinations::add(Destination destination, Opener opener)
{
    add(destination, [opener = std::move(opener)](QWidget* parent, SetupMode) { opener(parent); });
}

void Destinations::add(Destination destination, SetupOpener opener)
{
    m_openers[destination] = std::move(opener);
}

void Destinations::open(Destination destination, QWidget* parent, SetupMode mode) const
{
    m_openers.at(destination)(parent, mode);
}

} // namespace tarvelo
