#include "picking/line_routine.h"

#include "data/settings.h"
#include "ui/messages.h"

namespace tarvelo {
namespace {

/// In these, "%1" is the size label.
struct StockTexts {
    const char* noSize;
    const char* listQuestion;
    const char* scanQuestion;
    const char* refusal;
    /// The stock follows it.
    const char* minimum;
};

/// In the order of Kind.
constexpr StockTexts Texts[] = {
    {"Seleccione el Número para controlar el Stock del Producto",
     "EL PRODUCTO SELECCIONADO CON EL NUMERO (%1) TIENE AGOTADAS LAS EXISTENCIAS, DESEA AÑADIRLO IGUALMETE?",
     "EL PRODUCTO SELECCIONADO CON EL NUMERO (%1) TIENE AGOTADAS LAS EXISTENCIAS, DESEA AÑADIRLO IGUALMETE?",
     "EL PRODUCTO SELECCIONADO CON EL NUMERO (%1) TIENE AGOTADAS LAS EXISTENCIAS",
     "EL PRODUCTO SELECCIONADO CON EL NUMERO (%1) TIENE EXISTENCIAS MINIMAS ="},
    {"Seleccione la Talla para controlar el Stock del Producto",
     "EL PRODUCTO SELECCIONADO CON EL TALLA (%1) TIENE AGOTADAS LAS EXISTENCIAS, DESEA AÑADIRLO IGUALMETE?",
     "EL PRODUCTO SELECCIONADO CON LA TALLA (%1) TIENE AGOTADAS LAS EXISTENCIAS, DESEA AÑADIRLO IGUALMETE?",
     "EL PRODUCTO SELECCIONADO CON LA TALLA (%1) TIENE AGOTADAS LAS EXISTENCIAS",
     "EL PRODUCTO SELECCIONADO CON LA TALLA (%1) TIENE EXISTENCIAS MINIMAS ="},
    {nullptr, "EL PRODUCTO SELECCIONADO TIENE AGOTADAS LAS EXISTENCIAS, DESEA AÑADIRLO IGUALMETE?",
     "EL PRODUCTO SELECCIONADO TIENE AGOTADAS LAS EXISTENCIAS, DESEA AÑADIRLO IGUALMETE?",
     "EL PRODUCTO SELECCIONADO TIENE AGOTADAS LAS EXISTENCIAS",
     "EL PRODUCTO SELECCIONADO TIENE EXISTENCIAS MINIMAS ="},
};

QString textAbout(const Pick& pick, const char* StockTexts::*which)
{
    const QString text = Texts[size_t(pick.article.kind)].*which;
    return pick.size ? text.arg(*pick.size) : text;
}

} // namespace

std::optional<Article> LineRoutine::lookUp(ArticleKey key) const
{
    std::optional<Article> article = readArticle(m_store, key);
    if (!article)
        inform(m_parent, "El Producto seleccionado no se encuentra dado de alta en el Inventario", 3000ms);
    return article;
}

std::optional<Pick> LineRoutine::fromList(const Article& article, const QString& size) const
{
    const QStringList labels = sizeLabels(m_store, article.key.kind, article.genero);
    return take(article, slotOfLabel(labels, size.trimmed()), Source::List);
}

std::optional<Pick> LineRoutine::fromScan(const Scan& scan) const
{
    const std::optional<Article> article = scan.article ? lookUp(*scan.article) : std::nullopt;
    if (!article)
        return std::nullopt;
    return take(*article, article->sizes().slotOfSizeCode(scan.sizeCode), Source::Scan);
}

std::optional<Pick> LineRoutine::take(const Article& article, std::optional<int> slot, Source source) const
{
    if (!slot && article.key.kind != Kind::Complementos) {
        inform(m_parent, Texts[size_t(article.key.kind)].noSize, 1500ms);
        return std::nullopt;
    }
    const Pick pick = pickOf(m_store, article, slot.value_or(0));
    if (isSoldOut(pick, m_host) && !acceptsSoldOut(pick, source))
        return std::nullopt;
    if (isAtMinimum(m_store, pick, m_host))
        warn(m_parent, textAbout(pick, &StockTexts::minimum) + QString::number(pick.stock), 2500ms);
    return pick;
}

bool LineRoutine::acceptsSoldOut(const Pick& pick, Source source) const
{
    if (m_host == Host::Transfer) {
        warn(m_parent, textAbout(pick, &StockTexts::refusal), 2500ms);
        return false;
    }
    return confirm(m_parent, textAbout(pick, source == Source::List ? &StockTexts::listQuestion
                                                                    : &StockTexts::scanQuestion));
}

} // namespace tarvelo
