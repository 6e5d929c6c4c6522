/*
 * Marks the matching rows as deleted in one update, keeping them in the table.
 */
#include "shell/stock_cleanup.h"

#include "data/article.h"

namespace tarvelo {

void removeArticlesWithoutStock(Store& store, Kind kind)
{
    store.update(articleTable(kind), {{"DELETED", true}}, "ESIST = 0 AND NOT DELETED");
}

} // namespace tarvelo
