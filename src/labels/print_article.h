#pragma once

#include "data/article.h"
#include "ui/context.h"

namespace tarvelo {

enum class ArticlePrint { Etiquetas, Producto, Cartel };

/// IMPRIMIR of the article screens: asks whether to print labels, the article sheet or the price card, and
/// prints it. It tells the user about its own failures, and answers with what they chose.
std::optional<ArticlePrint> printArticle(Context& context, QWidget* parent, const Article& article);

} // namespace tarvelo
