#pragma once

#include "core/article_kind.h"
#include "ui/context.h"

namespace tarvelo {

/// The screen on which the articles of a kind are found, created, modified, duplicated and deleted.
void maintainArticles(Context& context, QWidget* parent, Kind kind);

/// Shows one article, which can only be printed. Nothing opens when it no longer exists.
void viewArticle(Context& context, QWidget* parent, ArticleKey key);

} // namespace tarvelo
