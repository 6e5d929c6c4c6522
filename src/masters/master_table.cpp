#include "masters/master_table.h"

namespace tarvelo {
namespace {

bool updateRow(Store& store, const MasterTable& table, int key, const Fields& fields)
{
    return store.update(table.name, fields, QString("%1 = ? AND NOT DELETED").arg(table.key), {key}) > 0;
}

} // namespace

int saveRow(Store& store, const MasterTable& table, int key, const Fields& fields)
{
    if (key == 0)
        return store.insert(table.name, fields);
    if (!updateRow(store, table, key, fields))
        throw StoreError("Otro puesto ha eliminado estos datos, sus cambios no se han guardado");
    return key;
}

void deleteRow(Store& store, const MasterTable& table, int key)
{
    updateRow(store, table, key, {{"DELETED", true}});
}

} // namespace tarvelo
