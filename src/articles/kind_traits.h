#pragma once

#include "core/article_kind.h"

#include <chrono>

namespace tarvelo {

/// A text for each price mode.
struct ModeTexts {
    QString normal;
    QString oferta;

    const QString& of(PriceMode mode) const { return mode == PriceMode::Normal ? normal : oferta; }
};

/// The names, texts and times in which the three article screens differ.
struct KindTraits {
    QString screenName;
    QString heading;
    QString searchHeading;
    /// Said of a scanned label whose article does not exist.
    QString notFound;

    ModeTexts priceMissing;
    /// Zero waits for the user.
    std::chrono::milliseconds priceMissingTime{};
    std::chrono::milliseconds warningTime{};

    // Only for the kinds with sizes.
    /// %1 and %2 are the band's first and last size.
    ModeTexts bandPriceMissing;
    /// Stands before each size in a stock warning.
    QString sizePrefix;
    QString sizeCaption;
    QString bandCaption;
};

const KindTraits& traitsOf(Kind kind);

/// Whether the kind's stock is held per size.
constexpr bool hasSizes(Kind kind)
{
    return kind != Kind::Complementos;
}

} // namespace tarvelo
