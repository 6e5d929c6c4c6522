#pragma once

#include "core/article_kind.h"

#include <QStringList>

#include <optional>
#include <span>
#include <vector>

namespace tarvelo {

enum class PriceField { Coste, Normal, Oferta, Precio };
inline constexpr std::array AllPriceFields{PriceField::Coste, PriceField::Normal, PriceField::Oferta,
                                           PriceField::Precio};

/// The sizes of one kind and gender: slots, their barcode size codes, price bands and column names.
///
/// Slots and bands count from 0 here and from 1 in column names. Adults have a single band, and
/// accessories a single band and no slots, so callers need no special case to find a price.
class SizeModel {
public:
    /// A unisex shoe or garment, which no screen can store, has no slots and no bands.
    static const SizeModel& of(Kind kind, Gender gender);
    /// The models whose columns make up the kind's table: one per gender, or the accessories' one.
    static std::vector<const SizeModel*> allOf(Kind kind);

    int slotCount() const { return m_bandEnds.empty() ? 0 : m_bandEnds.back(); }
    int bandCount() const { return int(m_bandEnds.size()); }
    bool hasSizes() const { return slotCount() > 0; }
    /// True for children, whose prices depend on the size.
    bool isBanded() const { return bandCount() > 1; }

    int bandOf(int slot) const;
    int firstSlotOf(int band) const { return band == 0 ? 0 : m_bandEnds[band - 1]; }
    int lastSlotOf(int band) const { return m_bandEnds[band] - 1; }

    /// The number that stands for a slot in a barcode, whatever the slot's label.
    int sizeCode(int slot) const { return m_firstSizeCode + slot * m_sizeCodeStep; }
    std::optional<int> slotOfSizeCode(int code) const;

    /// The table of size labels, such as CSEÑORA.
    const QString& table() const { return m_table; }
    /// Such as ZS3.
    QString stockColumn(int slot) const;
    /// Such as ZSNORMAL, ZN2COSTE or NORMALL.
    QString priceColumn(int band, PriceField field) const;

private:
    SizeModel(QString table, QString prefix, int firstSizeCode, int sizeCodeStep, std::vector<int> bandEnds);

    QString m_table;
    QString m_prefix;
    int m_firstSizeCode;
    int m_sizeCodeStep;
    std::vector<int> m_bandEnds;
};

/// The lowest slot with that label. Blanks at the end do not count.
std::optional<int> slotOfLabel(const QStringList& labels, QStringView label);

} // namespace tarvelo
