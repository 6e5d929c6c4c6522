#pragma once

#include "ui/context.h"

namespace tarvelo {

void maintainBanks(Context& context, QWidget* parent);
/// Answers with the bank that the user clicks or creates.
std::optional<BankCode> pickBank(Context& context, QWidget* parent);
void viewBank(Context& context, QWidget* parent, BankCode code);

} // namespace tarvelo
