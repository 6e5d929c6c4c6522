#pragma once

#include "core/article_kind.h"
#include "ui/context.h"

namespace tarvelo {

/// The article search. Answers with the row chosen or the label scanned, which may be of no article.
std::optional<ArticleKey> searchArticle(Context& context, QWidget* parent, Kind kind);

} // namespace tarvelo
