#pragma once

#include "data/article_search.h"
#include "ui/button.h"
#include "ui/grid.h"

namespace tarvelo {

/// The buttons that choose a SearchMode.
namespace faces {
inline const Face Fisico{"C. &FISICO", "hash", "CODIGO FISICO"};
inline const Face Descripcion{"&DESCRIPCION", "card-text"};
} // namespace faces

/// The result list of an article search.
class ArticleList : public Table<ArticleRow> {
public:
    /// A narrow one has to share the screen's width.
    enum Width { Narrow, Wide };

    explicit ArticleList(Width width);

    /// Empties the list until the user searches.
    void awaitSearch();
    void search(Store& store, const ArticleFilter& filter);
};

} // namespace tarvelo
