#include "ui/article_list.h"

namespace tarvelo {

ArticleList::ArticleList(Width width)
    : Table("Productos", {{"C.Físico", &ArticleRow::codFisic, width == Wide ? 108 : 76},
                          {"Descripción", &ArticleRow::descrip, width == Wide ? -7 : -5},
                          {"Familia", &ArticleRow::family, -3},
                          {"Marca", &ArticleRow::brand, -3},
                          {"Genero", &ArticleRow::genero, width == Wide ? 108 : 100},
                          {"Temporada", &ArticleRow::season, width == Wide ? 108 : 86},
                          {"Color", &ArticleRow::colour, -3}})
{}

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
