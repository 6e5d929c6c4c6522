#include "ui/article_list.h"

namespace tarvelo {

// The description tells one article from the next: it has the room, and the names of the filters
// share what is left.
ArticleList::ArticleList(Width width)
    : Table("Productos", {{"C.Físico", &ArticleRow::codFisic, width == Wide ? 108 : 76},
                          {"Descripción", &ArticleRow::descrip, width == Wide ? -7 : -6},
                          {"Familia", &ArticleRow::family, -2},
                          {"Marca", &ArticleRow::brand, -2},
                          {"Genero", &ArticleRow::genero, width == Wide ? 108 : 96},
                          {"Temporada", &ArticleRow::season, width == Wide ? 108 : 86},
                          {"Color", &ArticleRow::colour, -2}})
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
