#include "data/settings.h"
#include "masters/size_screens.h"
#include "support/fixtures.h"

namespace tarvelo {

using SizeScreens = ScreenTest;

TEST_F(SizeScreens, ChildrenPageApartAndCancelDropsHiddenPagesToo)
{
    user.open([this] { editFootwearSizes(context, nullptr, SetupMode::Normal); });
    EXPECT_FALSE(user.isEnabled("NIÑO EUR. : 1"));
    user.press("MODIFICAR");
    EXPECT_EQ(
        user.acknowledge(),
        exclamation("SI MODIFICA LA NUMERACION DEL CALZADO AFECTARA A DICHA NUMERACION EN EL INVENTARIO"));
    user.fill("NIÑO EUR. : 1", "x199");
    user.press("ADELANTE#1");
    user.type("105");
    EXPECT_EQ(user.reads("NIÑO U.S.A : 13"), "10.5");
    EXPECT_TRUE(user.isShown("NIÑA EUR. : 1"));

    user.press("CANCELAR");
    EXPECT_EQ(user.reads("NIÑO U.S.A : 13"), "1.0");
    user.press("ATRAS#1");
    EXPECT_EQ(user.reads("NIÑO EUR. : 1"), "20");
}

TEST_F(SizeScreens, ADoublePressOnTheWarningLeavesTheCursorInTheFirstBox)
{
    user.open([this] { editFootwearSizes(context, nullptr, SetupMode::Normal); });
    pressTwiceEachWay(
        "ACEPTAR",
        [&] {
            user.press("MODIFICAR");
            EXPECT_THAT(user.message().value().text, HasText("SI MODIFICA LA NUMERACION DEL CALZADO"));
        },
        [&] {
            EXPECT_FALSE(user.message());
            EXPECT_EQ(user.focus(), "CABALLERO EUR. : 1");
            user.press("CANCELAR");
        });
}

TEST_F(SizeScreens, TextileLabelsAreStoredUncheckedButTrimmed)
{
    user.open([this] { editTextileSizes(context, nullptr, SetupMode::FirstRun); });
    user.acknowledge();
    for (const auto& [slot, typed] : {std::pair{1, " m"}, {2, "m"}, {3, ""}, {6, "xxxl"}, {7, "xxxl"}})
        user.fill(QString("SEÑORA Talla : %1").arg(slot), typed);
    user.fill("NIÑA Talla : 7", "xxxl");
    user.press("GUARDAR");
    EXPECT_EQ(user.screen(), "");
    EXPECT_THAT(sizeLabels(store, Kind::Textil, Gender::Senora).mid(0, 7),
                ElementsAre("M", "M", "", "30", "32", "XXX", "XXXL"));
    EXPECT_EQ(sizeLabels(store, Kind::Textil, Gender::Nina).at(6), "XXX");
}

TEST_F(SizeScreens, AFailureStoresNoTableAndATableSavedElsewhereKeepsWhatWasStoredThere)
{
    user.open([this] { editFootwearSizes(context, nullptr, SetupMode::Normal); });
    user.press("MODIFICAR");
    user.acknowledge();
    for (const QString gender : {"SEÑORA", "NIÑO", "NIÑA"})
        user.fill(gender + " EUR. : 1", "99");
    store.update("CCABALLERO", {{"A1", "77"}});
    store.update("CSEÑORA", {{"A1", "88"}});
    breakTable("CNIÑO", "UPDATE");
    user.press("GUARDAR");
    EXPECT_THAT(user.acknowledge(), IsStoreFailure());
    EXPECT_THAT(user.enabledButtons(), ElementsAre("ADELANTE", "ADELANTE", "CANCELAR", "GUARDAR"));
    for (const QString gender : {"SEÑORA", "NIÑO", "NIÑA"})
        EXPECT_EQ(user.reads(gender + " EUR. : 1"), "99");
    EXPECT_EQ(user.focus(), "NIÑA EUR. : 1");
    EXPECT_EQ(sizeLabels(store, Kind::Calzado, Gender::Nina).at(0), "20");

    mendTables();
    user.press("GUARDAR");
    EXPECT_EQ(user.acknowledge(),
              information("Otro puesto ha modificado estos datos, sus cambios no se han guardado"));
    for (const auto& [gender, shown] :
         {std::pair{"CABALLERO", "77"}, {"SEÑORA", "88"}, {"NIÑO", "99"}, {"NIÑA", "99"}})
        EXPECT_EQ(user.reads(QString(gender) + " EUR. : 1"), shown);
    EXPECT_THAT(user.enabledButtons(), ElementsAre("ADELANTE", "ADELANTE", "MODIFICAR", "VOLVER"));
}

} // namespace tarvelo
