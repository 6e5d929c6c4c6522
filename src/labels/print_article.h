#pragma once

#include "data/article.h"
#include "ui/context.h"

namespace tarvelo {

/// IMPRIMIR of the article screens: asks whether to print labels, the article sheet or the price card, and
/// prints it. It tells the user about its own failures.
void printArticle(Context& context, QWidget* parent, const Article& article);

} // namespace tarvelo
