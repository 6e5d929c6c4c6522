/*
 * Encodes EAN-13 and EAN-8 codes as text with one character per symbol element, and reads that
 * text back as digits or as bar modules. Encoding appends the check digit, then writes the guards
 * and both halves. The character itself carries both the digit and its set, so the readers need no
 * other information about the symbol.
 */
#include "core/ean.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace tarvelo {
namespace {

// Each value is the character for digit 0 in that set. The ten characters from there on must not
// overlap another set or a guard: Leading ends at ',', right before the centre guard '-'.
enum Set : char16_t { Leading = u'#', SetA = u'0', SetB = u'A', SetC = u'a' };
constexpr char16_t OuterGuard = u'!';
constexpr char16_t CentreGuard = u'-';

struct Symbol {
    Set set;
    int digit;
};

std::optional<Symbol> symbolOf(QChar character)
{
    for (const Set set : {Leading, SetA, SetB, SetC}) {
        if (const int digit = character.unicode() - set; digit >= 0 && digit <= 9)
            return Symbol{set, digit};
    }
    return std::nullopt;
}

std::vector<int> withCheckDigit(const QString& code)
{
    std::vector<int> digits;
    int sum = 0;
    for (qsizetype i = 0; i < code.size(); ++i) {
        digits.push_back(code[i] >= u'0' && code[i] <= u'9' ? code[i].digitValue() : 0);
        // Weights are counted from the right, beginning with 3, so the same loop serves 7 and 12
        // digits.
        sum += digits.back() * ((code.size() - i) % 2 == 1 ? 3 : 1);
    }
    // The outer remainder turns 10 into 0: 1234567 sums to 60, and its check digit is 0.
    digits.push_back((10 - sum % 10) % 10);
    return digits;
}

/// Writes the digits that have bars; `parity` names the set of each one of the left half.
QString bars(const int* digit, std::string_view parity)
{
    // Reads twice as many digits as parity has letters, so the caller must supply 12 for an EAN-13
    // and 8 for an EAN-8.
    QString text(OuterGuard);
    for (const char set : parity)
        text += QChar((set == 'A' ? SetA : SetB) + *digit++);
    text += CentreGuard;
    for (size_t i = 0; i < parity.size(); ++i)
        text += QChar(SetC + *digit++);
    return text + OuterGuard;
}

} // namespace

EanText strToEan13(const QString& code)
{
    if (code.trimmed().size() != 12)
        return {.refusal = "EL CODIGO DE BARRAS TIENE QUE TENER UN LARGO DE 12 NUMEROS"};
    constexpr std::array Parity{"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};
    const std::vector<int> digits = withCheckDigit(code.trimmed());
    // The first digit gets no bars of its own; it selects the mix of sets A and B in the left
    // half.
    return {.text = QChar(Leading + digits[0]) + bars(&digits[1], Parity[digits[0]])};
}

EanText strToEan8(const QString& code)
{
    if (code.trimmed().size() != 7)
        return {.refusal = "EL CODIGO DE BARRAS TIENE QUE TENER UN LARGO DE 7 NUMEROS"};
    return {.text = bars(withCheckDigit(code.trimmed()).data(), "AAAA")};
}

QString eanDigits(const QString& text)
{
    QString digits;
    for (const QChar character : text) {
        if (const auto symbol = symbolOf(character))
            digits += QString::number(symbol->digit);
    }
    return digits;
}

QString eanModules(const QString& text)
{
    // Set C; set A is its negative and set B its mirror image.
    constexpr std::array Patterns{0b1110010, 0b1100110, 0b1101100, 0b1000010, 0b1011100,
                                  0b1001110, 0b1010000, 0b1000100, 0b1001000, 0b1110100};
    // An EAN-13 comes to 3 + 42 + 5 + 42 + 3 = 95 modules, an EAN-8 to 67.
    QString modules;
    for (const QChar character : text) {
        const auto symbol = symbolOf(character);
        if (!symbol) {
            modules += character == CentreGuard ? "01010" : "101";
        } else if (symbol->set != Leading) {
            const int bits = Patterns[symbol->digit] ^ (symbol->set == SetA ? 0b1111111 : 0);
            // The padding restores leading spaces: digit 0 in set A is 0001101, which the number
            // conversion shortens to 1101.
            QString pattern = QString::number(bits, 2).rightJustified(7, u'0');
            if (symbol->set == SetB)
                std::reverse(pattern.begin(), pattern.end());
            modules += pattern;
        }
    }
    return modules;
}

} // namespace tarvelo
