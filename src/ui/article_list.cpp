#include "ui/article_list.h"

namespace tarvelo {

namespace {

std::vector<ArticleList::Column> columns(ArticleList::Width width, ArticleList::Order order)
{
    const bool wide = width == ArticleList::Wide;
    ArticleList::Column fisico{"C.Físico", &ArticleRow::codFisic, wide ? 108 : 76};
    ArticleList::Column descripcion{"Descripción", &ArticleRow::descrip, wide ? -7 : -5};
    ArticleList::Column familia{"Familia", &ArticleRow::family, -3};
    ArticleList::Column marca{"Marca", &ArticleRow::brand, -3};
    ArticleList::Column genero{"Genero", &ArticleRow::genero, wide ? 108 : 88};
    ArticleList::Column temporada{"Temporada", &ArticleRow::season, wide ? 108 : 92};
    ArticleList::Column color{"Color", &ArticleRow::colour, -3};
    if (order == ArticleList::DescriptionFirst)
        return {fisico, descripcion, familia, marca, genero, temporada, color};
    return {fisico, color, temporada, genero, marca, familia, descripcion};
}

} // namespace

ArticleList::ArticleList(Width width, Order order) : Table("Productos", columns(width, order)) {}

void ArticleList::awaitSearch()
{
    setRows({});
    setPlaceholder("Escriba el dato a buscar o elija un filtro");
}

void ArticleList::search(Store& store, const ArticleFilter& filter)
{
    setRows(searchArticles(store, filter));
    setPlaceholder("Ningún producto coincide con la búsqueda");
}

} // namespace tarvelo
