/*
 * Runs tables of barcode texts through decodeBarcode, first alone and then with the kind that the
 * caller expects, and compares the article key and size code that come back. The two forms accept
 * different prefixes: 13 is read by the first but refused by the second for Complementos.
 */
#include "core/barcode.h"

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

Scan label(Kind kind, int code, int sizeCode = 0)
{
    return {ArticleKey{kind, ArticleCode(code)}, sizeCode};
}

TEST(Barcode, DocumentsReadEveryKind)
{
    // An expected Scan{} is a value with nothing in it, while {} is no value. In 1100004204386
    // digits three to eight give article 42, and digits eleven and twelve size code 38.
    const std::pair<const char*, std::optional<Scan>> cases[] = {
        {"50042380", label(Kind::Calzado, 42, 38)},
        {"60042029", label(Kind::Textil, 42, 2)},
        {"70004259", label(Kind::Complementos, 425)},
        {"1100004204386", label(Kind::Calzado, 42, 38)},
        {"1212345601990", label(Kind::Textil, 123456, 99)},
        {"1300000705990", label(Kind::Complementos, 7, 99)},
        {"1400000705990", label(Kind::Complementos, 7, 99)},
        {"1500000705990", Scan{}},
        {"8100004204386", Scan{}},
        {"5004238", {}},
        {" 50042380", {}},
        {"500423A0", {}},
        {"110000420438", {}},
        {"0100004204386", {}},
        {"", {}},
    };
    for (const auto& [text, scan] : cases)
        EXPECT_EQ(decodeBarcode(QString(text)), scan) << text;
}

TEST(Barcode, ArticleScreensReadOnlyTheirKind)
{
    const std::tuple<const char*, Kind, std::optional<Scan>> cases[] = {
        {"50027380", Kind::Calzado, label(Kind::Calzado, 27, 38)},
        {"50027380", Kind::Textil, {}},
        {"1200004204386", Kind::Calzado, {}},
        {"8200004204386", Kind::Textil, label(Kind::Textil, 42, 38)},
        {"1300000705990", Kind::Complementos, {}},
        {"1400000705990", Kind::Complementos, label(Kind::Complementos, 7, 99)},
    };
    for (const auto& [text, kind, scan] : cases)
        EXPECT_EQ(decodeBarcode(QString(text), kind), scan) << text;
}

} // namespace
} // namespace tarvelo
