#pragma once

#include "labels/label_format.h"
#include "labels/print_article.h"
#include "support/fixtures.h"

namespace tarvelo {

/// A shop with its printers set and the steps of IMPRIMIR.
class LabelFixture : public ScreenTest {
protected:
    LabelFixture() { setUpPrinting(); }

    void useLayout(LabelLayout layout)
    {
        store.update("TPV", {{"ETIQZAP", int(layout)}, {"ETIQTEX", int(layout)}, {"ETIQCOM", int(layout)}});
    }

    void print(const Article& article, const QString& choice)
    {
        user.open([this, article] { printArticle(context, nullptr, article); });
        user.press(choice);
    }

    /// Goes as far as the question that follows the size; an accessory has none.
    void askForLabels(const Article& article, const QString& size = {})
    {
        print(article, "ETIQUETAS");
        if (article.key.kind != Kind::Complementos) {
            user.choose(article.key.kind == Kind::Calzado ? "Número :" : "Talla :", size);
            user.press("ACEPTAR");
        }
    }

    void giveCount(int count)
    {
        user.type(QString::number(count));
        user.press("ACEPTAR");
    }
};

} // namespace tarvelo
