/*
 * Describes, for each kind and gender, how a run of sizes maps to table columns, size codes and
 * price bands. The models are static and shared, so references and pointers to them stay valid. A
 * slot is the zero-based position of a size; the other functions convert between it and codes,
 * labels, bands and column names, which count from 1.
 */
#include "core/size_model.h"

#include <algorithm>

namespace tarvelo {

SizeModel::SizeModel(QString table, QString prefix, int firstSizeCode, int sizeCodeStep,
                     std::vector<int> bandEnds)
    : m_table(std::move(table)), m_prefix(std::move(prefix)), m_firstSizeCode(firstSizeCode),
      m_sizeCodeStep(sizeCodeStep), m_bandEnds(std::move(bandEnds))
{}

const SizeModel& SizeModel::of(Kind kind, Gender gender)
{
    // Both tables are indexed by Gender, so their rows must keep its order.
    static const SizeModel footwear[] = {
        {"CCABALLERO", "ZC", 35, 1, {16}},
        {"CNIÑA", "ZA", 20, 1, {4, 8, 11, 15, 19, 23}},
        {"CNIÑO", "ZN", 20, 1, {4, 8, 11, 15, 19, 23}},
        {"CSEÑORA", "ZS", 34, 1, {11}},
    };
    static const SizeModel textile[] = {
        {"TCABALLERO", "TC", 24, 2, {21}},
        {"TNIÑA", "TA", 2, 2, {3, 6, 9}},
        {"TNIÑO", "TN", 2, 2, {3, 6, 9}},
        {"TSEÑORA", "TS", 24, 2, {21}},
    };
    static const SizeModel accessory{{}, {}, 0, 1, {0}};
    static const SizeModel none{{}, {}, 0, 1, {}};

    if (kind == Kind::Complementos)
        return accessory;
    // Unisex must leave here, because its value 4 lies past the four rows of either table.
    if (gender == Gender::Unisex)
        return none;
    return (kind == Kind::Calzado ? footwear : textile)[size_t(gender)];
}

std::vector<const SizeModel*> SizeModel::allOf(Kind kind)
{
    // Accessories share one model whatever the gender, so a loop over genders would list it five
    // times.
    if (kind == Kind::Complementos)
        return {&of(kind, Gender::Unisex)};
    std::vector<const SizeModel*> models;
    for (const Gender gender : gendersOf(kind))
        models.push_back(&of(kind, gender));
    return models;
}

int SizeModel::bandOf(int slot) const
{
    // A band's end is the first slot after it: with ends 4 and 8, slot 3 is in band 0 and slot 4
    // in band 1.
    return isBanded() ? int(std::ranges::upper_bound(m_bandEnds, slot) - m_bandEnds.begin()) : 0;
}

std::optional<int> SizeModel::slotOfSizeCode(int code) const
{
    const int slot = (code - m_firstSizeCode) / m_sizeCodeStep;
    // Division truncates towards zero, so with first code 24 and step 2 both 23 and 25 arrive at
    // slot 0. The comparison with the slot's own code turns them down.
    if (slot < 0 || slot >= slotCount() || sizeCode(slot) != code)
        return std::nullopt;
    return slot;
}

QString SizeModel::stockColumn(int slot) const
{
    return m_prefix + QString::number(slot + 1);
}

QString SizeModel::priceColumn(int band, PriceField field) const
{
    if (!hasSizes() && field == PriceField::Normal)
        return "NORMALL";
    const char* name = std::array{"COSTE", "NORMAL", "OFERTA", "PRECIO"}[size_t(field)];
    // Prefix "ZA" and band 1 give "ZA2OFERTA" for the offer price. A model without bands ignores
    // the band and puts no number in the name.
    return m_prefix + (isBanded() ? QString::number(band + 1) : QString()) + name;
}

std::optional<int> slotOfLabel(const QStringList& labels, QStringView label)
{
    const auto withoutTrailingBlanks = [](QStringView text) {
        while (text.endsWith(u' '))
            text.chop(1);
        return text;
    };
    // Trailing blanks are dropped on both sides of the comparison, while leading ones count. Of
    // equal labels, the first wins.
    const auto found = std::ranges::find(labels, withoutTrailingBlanks(label), withoutTrailingBlanks);
    return found == labels.end() ? std::nullopt : std::optional(int(found - labels.begin()));
}

} // namespace tarvelo
