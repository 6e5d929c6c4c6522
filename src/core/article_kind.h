#pragma once

#include "core/codes.h"

#include <QString>

#include <array>
#include <optional>
#include <span>

namespace tarvelo {

enum class Kind { Calzado, Textil, Complementos };
inline constexpr std::array AllKinds{Kind::Calzado, Kind::Textil, Kind::Complementos};

/// "CALZADO", "TEXTIL" or "COMPLEMENTOS", as document lines store it.
QString kindWord(Kind kind);
/// Nothing for any other word, such as the "NUEVO" of a line without an article.
std::optional<Kind> kindFromWord(QStringView word);
/// "Z", "T" or "C", as families and brands store it.
QString kindLetter(Kind kind);

/// In the order of the lists that offer them; a barcode's gender code is the position plus one.
enum class Gender { Caballero, Nina, Nino, Senora, Unisex };

/// "CABALLERO", "NIÑA", "NIÑO", "SEÑORA" or "UNISEX".
QString genderWord(Gender gender);
std::optional<Gender> genderFromWord(QStringView word);
/// The genders that an article of the kind can have: only accessories can be unisex.
std::span<const Gender> gendersOf(Kind kind);

/// Which of an article's two sale prices is its effective one.
enum class PriceMode { Normal, Oferta };
QString priceModeWord(PriceMode mode);

/// Which price a new sale or transfer line takes: Estandar is the article's effective price.
enum class PriceTier { Estandar, Normal, Oferta };
QString priceTierWord(PriceTier tier);
std::optional<PriceTier> priceTierFromWord(QStringView word);

/// Codes are unique only within a kind.
struct ArticleKey {
    Kind kind = Kind::Calzado;
    ArticleCode code;

    friend auto operator<=>(const ArticleKey&, const ArticleKey&) = default;
};

/// The twelve digits of COD_BARRAS: kind prefix, code, gender code and "99".
QString storedBarcode(ArticleKey article, Gender gender);

} // namespace tarvelo
