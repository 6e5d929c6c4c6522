#include "core/text.h"

namespace tarvelo {
namespace {

// Every stored name depends on this value: it must never change.
constexpr int ScramblerShift = 7;

QString shifted(QString text, int shift)
{
    // Rotating below the surrogates keeps the result valid Unicode.
    constexpr int Range = 0xD800;
    for (QChar& character : text) {
        if (character.unicode() < Range)
            character = QChar((character.unicode() + shift + Range) % Range);
    }
    return text;
}

/// Takes one character off the text and returns its place in the alphabet.
int takeWeight(std::string_view& text)
{
    const auto take = [&text] {
        const auto byte = static_cast<unsigned char>(text.front());
        text.remove_prefix(1);
        return byte;
    };
    const int byte = take();
    if (byte != 0xC3 || text.empty())
        return 2 * (byte >= 'a' && byte <= 'z' ? byte - 'a' + 'A' : byte);

    // U+00C0 to U+00DF without their accents; the small letters follow in the same order.
    constexpr std::string_view Unaccented = "AAAAAAACEEEEIIIIDNOOOOOXOUUUUYZS";
    const char letter = Unaccented[take() % Unaccented.size()];
    return 2 * letter + (letter == 'N' ? 1 : 0);
}

} // namespace

QString encript1(const QString& plain)
{
    return shifted(plain.trimmed(), ScramblerShift);
}

QString desencript(const QString& scrambled)
{
    return shifted(scrambled.trimmed(), -ScramblerShift);
}

int compareSpanish(std::string_view a, std::string_view b)
{
    std::string_view restA = a;
    std::string_view restB = b;
    while (!restA.empty() && !restB.empty()) {
        // Names sorted together share long beginnings: a byte that both have, and that begins no accented
        // letter, weighs the same in both.
        if (restA.front() == restB.front() && static_cast<unsigned char>(restA.front()) != 0xC3) {
            restA.remove_prefix(1);
            restB.remove_prefix(1);
            continue;
        }
        if (const int difference = takeWeight(restA) - takeWeight(restB))
            return difference;
    }
    if (restA.empty() != restB.empty())
        return restA.empty() ? -1 : 1;
    return a.compare(b);
}

bool spanishLess(const QString& a, const QString& b)
{
    return compareSpanish(a.toStdString(), b.toStdString()) < 0;
}

} // namespace tarvelo
