#include "masters/name_file.h"

namespace tarvelo {
namespace {

/// In `condition`, %1 is the key column and %2 the name column.
std::vector<NameRecord> select(Store& store, const NameFile& file, const QString& condition, Values values)
{
    QString sql = "SELECT %1, %2 FROM %3 WHERE NOT DELETED AND " + condition;
    if (file.kind) {
        sql += " AND TIPO = ?";
        values.emplace_back(kindLetter(*file.kind));
    }
    sql += " ORDER BY %2 COLLATE SPANISH, %1";
    return store.rows(sql.arg(file.table.key, file.nameColumn, file.table.name), values, [](const Row& row) {
        return NameRecord{NameCode(row.integer(0)), row.text(1)};
    });
}

} // namespace

std::optional<NameRecord> readName(Store& store, const NameFile& file, NameCode code)
{
    const std::vector<NameRecord> found = select(store, file, "%1 = ?", {code});
    return found.empty() ? std::nullopt : std::optional(found.front());
}

std::vector<NameRecord> findNames(Store& store, const NameFile& file, const QString& prefix)
{
    return select(store, file, "starts_with(%2, ?)", {prefix});
}

int saveName(Store& store, const NameFile& file, const NameRecord& record)
{
    Fields fields{{file.nameColumn, record.name}};
    if (file.kind)
        fields.push_back({"TIPO", kindLetter(*file.kind)});
    return saveRow(store, file.table, record.code.value(), fields);
}

} // namespace tarvelo
