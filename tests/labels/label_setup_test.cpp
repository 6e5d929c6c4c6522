#include "labels/label_setup.h"
#include "labels/label_store.h"
#include "support/fixtures.h"

namespace tarvelo {
namespace {

const QString Counter55 = "Etiquetas usadas de la hoja de 55";
const QString Counter91 = "Etiquetas usadas de la hoja de 91";

class LabelSetup : public ScreenTest {
protected:
    void open(Kind kind, SetupMode mode = SetupMode::Normal)
    {
        user.open([=, this] { setUpLabels(context, nullptr, kind, mode); });
    }
};

} // namespace

TEST_F(LabelSetup, FirstRunDemandsALayoutOfEachKindAndCloses)
{
    const std::tuple<Kind, QString, QString, LabelLayout> cases[] = {
        {Kind::Calzado, "Zapatos", "11X19mm", LabelLayout::Label11x19},
        {Kind::Textil, "Textil", "HOJA DE 91", LabelLayout::SheetOf91},
        {Kind::Complementos, "Complementos", "ELEGIR AL IMPRIMIR.", LabelLayout::Elegir},
    };
    for (const auto& [kind, word, box, layout] : cases) {
        open(kind, SetupMode::FirstRun);
        user.press("GUARDAR");
        EXPECT_EQ(user.acknowledge(), information("Escoga una opción en Etiquetas de " + word, 3000ms));
        user.press("57X32mm");
        user.press(box);
        user.press("GUARDAR");
        EXPECT_EQ(user.screen(), "");
        EXPECT_EQ(readLabelLayout(store, kind), layout);
    }
}

TEST_F(LabelSetup, ADoublePressOnTheDemandTicksNothingBeneath)
{
    open(Kind::Textil, SetupMode::FirstRun);
    pressTwiceEachWay(
        "ACEPTAR",
        [&] {
            user.press("GUARDAR");
            EXPECT_EQ(user.message(), information("Escoga una opción en Etiquetas de Textil", 3000ms));
        },
        [&] {
            EXPECT_FALSE(user.message());
            for (const char* layout : {"ELEGIR AL IMPRIMIR.", "HOJA DE 55", "HOJA DE 91", "57X32mm"})
                EXPECT_FALSE(user.isTicked(layout)) << layout;
        });
}

TEST_F(LabelSetup, CountersAreLimitedAsTheyAreTypedAndCancelRestoresThem)
{
    store.update("TPV", {{"ETIQTEX", 2}, {"CONTETIQ1", 7}});
    open(Kind::Textil);
    EXPECT_FALSE(user.isEnabled(Counter55));
    user.press("MODIFICAR");
    user.press("HOJA DE 55");
    user.type("56");
    EXPECT_EQ(user.acknowledge(), information("El máximo de etiquetas permitidas son 55", 2000ms));
    EXPECT_EQ(user.focus(), Counter55);
    EXPECT_EQ(user.reads(Counter55), "55");
    user.fill(Counter91, "91");
    user.fill(Counter91, "92");
    EXPECT_EQ(user.acknowledge(), information("El máximo de etiquetas permitidas son 91", 2000ms));

    user.press("CANCELAR");
    EXPECT_EQ(user.reads(Counter55), "7");
    EXPECT_TRUE(user.isTicked("24X12mm"));
    EXPECT_FALSE(user.isTicked("HOJA DE 55"));
}

TEST_F(LabelSetup, FailedSaveStaysInEditModeAndNoTickKeepsTheLayout)
{
    store.update("TPV", {{"ETIQZAP", 1}});
    open(Kind::Calzado);
    user.press("MODIFICAR");
    user.press("57X32mm");
    user.fill(Counter91, "40");
    breakTable("TPV", "UPDATE");
    user.press("GUARDAR");
    EXPECT_THAT(user.acknowledge(), IsStoreFailure());
    EXPECT_THAT(user.enabledButtons(), ElementsAre("CANCELAR", "GUARDAR"));

    mendTables();
    user.press("GUARDAR");
    EXPECT_EQ(readTpv(store).etiqzap, LabelLayout::Label57x32);
    EXPECT_EQ(readTpv(store).contetiq2, 40);
}

} // namespace tarvelo
