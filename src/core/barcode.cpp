/*
 * Recognises a label at the start of the typed text and cuts article and size code out of fixed
 * positions. Both decoders try the 8-digit form first and then the 13-digit form. Characters after
 * the digits of a form are ignored, so the text may be longer than the code.
 */
#include "core/barcode.h"

#include <algorithm>

namespace tarvelo {
namespace {

struct Marks {
    char16_t shortDigit;
    char16_t prefixDigit;
};

Marks marksOf(Kind kind)
{
    return std::array{Marks{u'5', u'1'}, Marks{u'6', u'2'}, Marks{u'7', u'4'}}[size_t(kind)];
}

bool beginsWithDigits(QStringView text, qsizetype count)
{
    const auto isDigit = [](QChar character) { return character >= u'0' && character <= u'9'; };
    // The size is tested first because front() and first() need that many characters. A leading
    // zero rules out both forms.
    return text.size() >= count && text.front() != u'0' && std::ranges::all_of(text.first(count), isDigit);
}

std::optional<Scan> shortCode(QStringView text, Kind kind)
{
    if (!beginsWithDigits(text, 8) || text.front() != marksOf(kind).shortDigit)
        return std::nullopt;
    if (kind == Kind::Complementos)
        return Scan{ArticleKey{kind, ArticleCode(text.sliced(1, 6).toInt())}};
    // "50123381" is footwear 123 with size code 38. The eighth digit is not read.
    return Scan{ArticleKey{kind, ArticleCode(text.sliced(1, 4).toInt())}, text.sliced(5, 2).toInt()};
}

bool isLongCode(QStringView text)
{
    return beginsWithDigits(text, 13);
}

Scan longCode(QStringView text, Kind kind)
{
    // "1100012301381" splits into 11, 000123, 01, 38 and 1. The gender code and the final digit
    // are skipped.
    return {ArticleKey{kind, ArticleCode(text.sliced(2, 6).toInt())}, text.sliced(10, 2).toInt()};
}

} // namespace

std::optional<Scan> decodeBarcode(QStringView text)
{
    for (const Kind kind : AllKinds) {
        if (const auto scan = shortCode(text, kind))
            return scan;
    }
    if (!isLongCode(text))
        return std::nullopt;
    // marksOf knows accessories by 14, so the loop below would not find prefix 13.
    if (text.startsWith(u"13"))
        return longCode(text, Kind::Complementos);
    for (const Kind kind : AllKinds) {
        if (text[0] == u'1' && text[1] == marksOf(kind).prefixDigit)
            return longCode(text, kind);
    }
    // A whole code of unknown kind gives a Scan without article, which callers can tell from the
    // empty result of an incomplete code.
    return Scan{};
}

std::optional<Scan> decodeBarcode(QStringView text, Kind kind)
{
    if (const auto scan = shortCode(text, kind))
        return scan;
    if (isLongCode(text) && text[1] == marksOf(kind).prefixDigit)
        return longCode(text, kind);
    return std::nullopt;
}

} // namespace tarvelo
