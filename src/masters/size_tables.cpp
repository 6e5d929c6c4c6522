#include "masters/size_tables.h"

#include "core/size_model.h"
#include "data/settings.h"

namespace tarvelo {

SizeTable readSizeTable(Store& store, Kind kind, Gender gender)
{
    return {sizeLabels(store, kind, gender),
            kind == Kind::Calzado ? usSizeLabels(store, gender) : QStringList()};
}

bool saveSizeTables(Store& store, Kind kind, const std::vector<SizeTableEdit>& edits)
{
    bool whole = true;
    Transaction transaction(store, Writes::Settings);
    for (const auto& [gender, read, edited] : edits) {
        if (edited == read)
            continue;
        if (readSizeTable(store, kind, gender) != read) {
            whole = false;
            continue;
        }
        Fields fields;
        for (const auto& [prefix, labels] : {std::pair{"A", edited.labels}, {"B", edited.usLabels}}) {
            // A label with a leading blank would never match the label of a line, and its stock would never
            // move.
            for (qsizetype slot = 0; slot < labels.size(); ++slot)
                fields.push_back({prefix + QString::number(slot + 1), labels[slot].trimmed()});
        }
        store.update(SizeModel::of(kind, gender).table(), fields);
    }
    transaction.commit();
    return whole;
}

} // namespace tarvelo
