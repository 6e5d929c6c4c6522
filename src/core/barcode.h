#pragma once

#include "core/article_kind.h"

// Reads the shop's labels back from what a scanner has typed so far. No check digit is tested.
//     8 digits   "5" or "6", four digits of article code, size code; or "7" and six digits of code
//     13 digits  kind prefix, six digits of article code, gender code, size code

namespace tarvelo {

struct Scan {
    /// Nothing when a long code's prefix names no kind.
    std::optional<ArticleKey> article;
    /// See SizeModel::slotOfSizeCode. It means nothing for an accessory.
    int sizeCode = 0;

    friend bool operator==(const Scan&, const Scan&) = default;
};

/// A label of any kind, as the document screens read it. Nothing until the text is a whole code.
std::optional<Scan> decodeBarcode(QStringView text);

/// The same for a screen about one kind. It knows a long code by its second digit alone, and takes the
/// labels of the other kinds for no code at all.
std::optional<Scan> decodeBarcode(QStringView text, Kind kind);

} // namespace tarvelo
