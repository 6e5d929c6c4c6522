#pragma once

#include <QString>

#include <string_view>

namespace tarvelo {

/// The stored form of an employee's name. It shifts each character by itself, so a scrambled prefix
/// still finds names by prefix. It hides names from a casual look; it is no protection.
QString encript1(const QString& plain);
QString desencript(const QString& scrambled);

/// Orders UTF-8 texts as a Spanish dictionary does: Ñ after N; case and accents only break ties.
int compareSpanish(std::string_view a, std::string_view b);
bool spanishLess(const QString& a, const QString& b);

} // namespace tarvelo
