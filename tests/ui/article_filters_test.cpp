#include "support/fixtures.h"
#include "ui/article_filters.h"

namespace tarvelo {
namespace {

class FilterForm : public Screen {
public:
    FilterForm(Store& store, const ArticleFilters::Setup& setup, Kind kind)
        : Screen(nullptr, "form", "PRUEBA", Full), filters(new ArticleFilters(store, setup))
    {
        filters->setKind(kind);
        setBody(vbox({filters}));
    }

    ArticleFilters* filters;
};

using ArticleFilterLists = ScreenTest;

} // namespace

TEST_F(ArticleFilterLists, OnlyTheListsOfTheModeNarrowTheSearch)
{
    const ColourCode red(store.insert("COLORES", {{"NOMBRE", "ROJO"}}));
    const BrandCode brand(store.insert("MARCAS", {{"NOMBRE", "OVILLO"}, {"TIPO", "T"}}));
    FilterForm form(store, {}, Kind::Textil);
    user.open([&] { form.exec(); });
    user.choose("COLOR :", "ROJO");
    user.choose("MARCA :", "OVILLO");
    user.choose("GENERO :", "CABALLERO");
    EXPECT_EQ(user.control("COLOR :")->toolTip(), "ROJO");

    ArticleFilter filter = form.filters->filter("CAM");
    EXPECT_EQ(std::tie(filter.descrip, filter.colour, filter.brand, filter.gender),
              std::tuple(QString("CAM"), red, brand, Gender::Caballero));
    EXPECT_FALSE(filter.family || filter.season);

    form.filters->setMode(SearchMode::CodigoFisico);
    filter = form.filters->filter("OV");
    EXPECT_EQ(std::tie(filter.codFisic, filter.colour), std::tuple(QString("OV"), red));
    EXPECT_FALSE(filter.brand || filter.gender || user.isEnabled("MARCA :"));
    user.closeAll();
}

TEST_F(ArticleFilterLists, AnyIsOfferedAfterItsRowWasDeleted)
{
    store.execute("UPDATE COLORES SET DELETED = 1");
    FilterForm form(store, {.colons = false, .unisexBeforeTodos = true}, Kind::Complementos);
    user.open([&] { form.exec(); });
    EXPECT_EQ(user.reads("COLOR"), "TODOS");
    EXPECT_FALSE(form.filters->filter().colour);
    EXPECT_EQ(user.entries("GENERO").join(' '), "CABALLERO NIÑA NIÑO SEÑORA UNISEX TODOS");
    user.closeAll();
}

} // namespace tarvelo
