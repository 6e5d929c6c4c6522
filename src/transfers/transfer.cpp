#include "transfers/transfer.h"

namespace tarvelo {

bool isReturnable(const Line& line)
{
    return !line.removed && !line.devuelta && line.coste.isPositive();
}

void setCost(Line& line, Money amount)
{
    line.coste = line.devuelta ? -amount : amount;
}

} // namespace tarvelo
