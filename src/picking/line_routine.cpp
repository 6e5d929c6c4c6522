#include "picking/line_routine.h"

#include "data/settings.h"
#include "ui/messages.h"

namespace tarvelo {
namespace {

/// How the stock messages begin.
QString subjectOf(const Pick& pick)
{
    if (!pick.size)
        return "EL PRODUCTO SELECCIONADO";
    return QString(pick.article.kind == Kind::Calzado ? "EL PRODUCTO SELECCIONADO CON EL NUMERO (%1)"
                                                      : "EL PRODUCTO SELECCIONADO CON LA TALLA (%1)")
        .arg(*pick.size);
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
        inform(m_parent,
               article.key.kind == Kind::Calzado ? "Seleccione el Número para controlar el Stock del Producto"
                                                 : "Seleccione la Talla para controlar el Stock del Producto",
               1500ms);
        return std::nullopt;
    }
    const Pick pick = pickOf(m_store, article, slot.value_or(0));
    if (isSoldOut(pick, m_host) && !acceptsSoldOut(pick, source))
        return std::nullopt;
    if (isAtMinimum(m_store, pick, m_host))
        warn(m_parent, subjectOf(pick) + " TIENE EXISTENCIAS MINIMAS =" + QString::number(pick.stock),
             2500ms);
    return pick;
}

bool LineRoutine::acceptsSoldOut(const Pick& pick, Source source) const
{
    if (m_host == Host::Transfer) {
        warn(m_parent, subjectOf(pick) + " TIENE AGOTADAS LAS EXISTENCIAS", 2500ms);
        return false;
    }
    const QString subject = source == Source::List && pick.article.kind == Kind::Textil
                                ? QString("EL PRODUCTO SELECCIONADO CON EL TALLA (%1)").arg(*pick.size)
                                : subjectOf(pick);
    return confirm(m_parent, subject + " TIENE AGOTADAS LAS EXISTENCIAS, DESEA AÑADIRLO IGUALMETE?");
}

} // namespace tarvelo
