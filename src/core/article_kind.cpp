/*
 * Turns the enums that describe an article into their stored words and letters, and back, and
 * composes the stored barcode. The word tables and the small arrays inside the functions are
 * indexed by enumerator value, so a change to an enum's order must be repeated in each of them.
 * The way back goes through one template, which takes the position of a word as the enumerator.
 */
#include "core/article_kind.h"

#include <algorithm>

namespace tarvelo {
namespace {

constexpr std::array<QStringView, 3> KindWords{u"CALZADO", u"TEXTIL", u"COMPLEMENTOS"};
constexpr std::array<QStringView, 5> GenderWords{u"CABALLERO", u"NIÑA", u"NIÑO", u"SEÑORA", u"UNISEX"};
constexpr std::array<QStringView, 3> TierWords{u"ESTANDAR", u"NORMAL", u"OFERTA"};

// Blanks around the word are ignored, but case and accents must match exactly. The position found
// becomes the enumerator: "TEXTIL" stands at 1, which is Kind::Textil.
template <class Enum>
std::optional<Enum> fromWord(std::span<const QStringView> words, QStringView word)
{
    const auto found = std::ranges::find(words, word.trimmed());
    return found == words.end() ? std::nullopt : std::optional(Enum(found - words.begin()));
}

} // namespace

QString kindWord(Kind kind)
{
    return KindWords[size_t(kind)].toString();
}

std::optional<Kind> kindFromWord(QStringView word)
{
    return fromWord<Kind>(KindWords, word);
}

QString kindLetter(Kind kind)
{
    return std::array{"Z", "T", "C"}[size_t(kind)];
}

QString genderWord(Gender gender)
{
    return GenderWords[size_t(gender)].toString();
}

std::optional<Gender> genderFromWord(QStringView word)
{
    return fromWord<Gender>(GenderWords, word);
}

std::span<const Gender> gendersOf(Kind kind)
{
    static constexpr std::array All{Gender::Caballero, Gender::Nina, Gender::Nino, Gender::Senora,
                                    Gender::Unisex};
    // Unisex must stay last in All, because the other kinds get the list without its last element.
    return std::span(All).first(kind == Kind::Complementos ? All.size() : All.size() - 1);
}

QString priceModeWord(PriceMode mode)
{
    return mode == PriceMode::Normal ? "NORMAL" : "OFERTA";
}

QString priceTierWord(PriceTier tier)
{
    return TierWords[size_t(tier)].toString();
}

std::optional<PriceTier> priceTierFromWord(QStringView word)
{
    return fromWord<PriceTier>(TierWords, word);
}

QString storedBarcode(ArticleKey article, Gender gender)
{
    const int prefix = std::array{11, 12, 14}[size_t(article.kind)];
    // Textil, code 123 and Nina give 12, 000123, 02 and 99: "120001230299". The length of twelve
    // holds for codes up to 999999, since a longer one widens its field.
    return QString::asprintf("%d%06d%02d99", prefix, article.code.value(), int(gender) + 1);
}

} // namespace tarvelo
