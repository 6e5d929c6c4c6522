#pragma once

#include "core/size_model.h"
#include "data/store.h"

namespace tarvelo {

/// ZAPATOS, TEXTIL or COMPLEMENTOS.
QString articleTable(Kind kind);
/// COD_ZAP, COD_TEX or COD_COM.
QString articleCodeColumn(Kind kind);

/// The prices of one size band. All include VAT.
struct PriceSet {
    Money coste;
    Money normal;
    Money oferta;
    /// The effective price: a copy of `normal` or `oferta`, as the article's price mode says.
    Money precio;

    Money& operator[](PriceField field);
    Money operator[](PriceField field) const;
    friend bool operator==(const PriceSet&, const PriceSet&) = default;
};

/// A stored article. It holds the stock and prices of its own gender; those of the others are 0.
struct Article {
    ArticleKey key;
    QString codFisic = "0";
    QString descrip;
    Gender genero = Gender::Caballero;
    BrandCode brand;
    FamilyCode family;
    SeasonCode season;
    ColourCode colour;
    SupplierCode supplier;
    QDate fechAlt;
    QString foto;
    PriceMode pventa = PriceMode::Normal;
    QString codBarras;
    /// The total stock. It differs from the sum of `stock` after a line with an unknown size was posted.
    int esist = 0;
    /// One per slot of sizes().
    std::vector<int> stock;
    /// One per band of sizes().
    std::vector<PriceSet> prices;

    const SizeModel& sizes() const { return SizeModel::of(key.kind, genero); }
    /// The prices that apply to a slot. An accessory's are those of any slot.
    const PriceSet& pricesOf(int slot) const { return prices.at(size_t(sizes().bandOf(slot))); }

    friend bool operator==(const Article&, const Article&) = default;
};

/// Nothing when there is no such article or it was deleted.
std::optional<Article> readArticle(Store& store, ArticleKey key);

/// Stores a new article under a code that its kind has never given, with the barcode of that code.
ArticleKey insertArticle(Store& store, const Article& article);

/// Writes the article over its stored row, with a 0 in every column of the other genders. The barcode
/// stays as it is. Read the article in the same Transaction, or what others wrote meanwhile is lost.
void updateArticle(Store& store, const Article& article);

/// Document lines keep the code of a deleted article.
void deleteArticle(Store& store, ArticleKey key);

} // namespace tarvelo
