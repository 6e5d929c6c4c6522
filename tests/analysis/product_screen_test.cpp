#include "analysis/analyses.h"
#include "small_shop.h"

namespace tarvelo {
namespace {

const QString Botin38 = "2 | BOTIN | 38 | NEGRO | CALZADO";
const QString Botin40 = "1 | BOTIN | 40 | NEGRO | CALZADO";

class Products : public SmallShop {
protected:
    Products() { open(frmgananciasp, "MENSUAL"); }

    void filterBy(const QString& kind)
    {
        user.press("PRODUCTOS");
        user.press(kind);
    }

    QStringList usableControls() const
    {
        QStringList names{"Buscar", "COLOR",     "MARCA",         "FAMILIA",
                          "GENERO", "TEMPORADA", "CODIGO FISICO", "DESCRIPCION"};
        names.removeIf([this](const QString& name) { return !user.isShown(name) || !user.isEnabled(name); });
        return names;
    }
};

} // namespace

TEST_F(Products, RowLeadsToItsArticleOrItsSizes)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    user.clickRow("ARREGLO");
    user.clickRow("BOLSO");
    EXPECT_EQ(user.screen(), "frmcomplementos");
    user.press("VOLVER");
    user.clickRow("CAMISA");
    EXPECT_THAT(user.enabledButtons(), ElementsAre("Cerrar", "Inventario", "Tallas"));
    user.press("Inventario");
    EXPECT_EQ(user.screen(), "frmtextil");
    user.press("VOLVER");
    user.clickRow("BOTIN");
    user.press("Cerrar");
    EXPECT_FALSE(user.isShown("CERRAR LISTA"));

    user.clickRow("BOTIN");
    user.type("n");
    EXPECT_THAT(user.rows(), ElementsAre(Botin38, Botin40));
    EXPECT_EQ(user.focus(), "CERRAR LISTA");
    EXPECT_FALSE(user.isEnabled("GRAFICA"));
    user.clickRow(0);
    EXPECT_EQ(user.focus(), "IMPRIMIR");
    // Size 38 was sold once for cash and once by card.
    EXPECT_THAT(print(), AllOf(HasText("Artículo : BOTIN"), HasText("3 72,00 € 160,00 € 232,00 € 120,00 €")));

    user.press("CERRAR LISTA");
    EXPECT_TRUE(user.isEnabled("GRAFICA"));
    EXPECT_THAT(print("Detalle"), AllOf(HasText("CAMISA"), Not(HasText("Artículo :"))));
}

TEST_F(Products, FilterReadsOnlyTheListsOfItsMode)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    const Article zueco = addArticle(Kind::Calzado, Gender::Caballero, "ZUECO", 20_eur);
    sell(desktop.today(), "CONTADO", admin, {line(zueco, "42")});
    const QString zueco42 = "1 | ZUECO | 42 | TODOS | CALZADO";
    choosePayment("TODAS");
    const QString periodTotals = totals();

    filterBy("CALZADO");
    EXPECT_THAT(user.rows(), ElementsAre(Botin38, zueco42, Botin40));
    EXPECT_THAT(usableControls(), ElementsAre("CODIGO FISICO", "DESCRIPCION"));
    EXPECT_EQ(user.focus(), "CODIGO FISICO");
    EXPECT_FALSE(user.isShown("Calendarios"));

    user.press("DESCRIPCION");
    EXPECT_THAT(usableControls(), AllOf(SizeIs(7), Not(Contains("DESCRIPCION"))));
    user.type("b");
    EXPECT_THAT(user.rows(), ElementsAre(Botin38, Botin40));
    user.choose("GENERO", "CABALLERO");
    EXPECT_THAT(user.rows(), IsEmpty());
    user.choose("COLOR", "NEGRO");

    user.press("CODIGO FISICO");
    EXPECT_THAT(usableControls(), ElementsAre("Buscar", "COLOR", "DESCRIPCION"));
    EXPECT_THAT(user.rows(), IsEmpty());
    user.fill("Buscar", "b-7");
    EXPECT_THAT(user.rows(), ElementsAre(Botin38, Botin40));
    EXPECT_THAT(
        print().simplified(),
        AllOf(HasText("Inventario : CALZADO · Código físico : B-7 · COLOR : NEGRO"), Not(HasText("GENERO"))));
    user.fill("Buscar", "0");
    EXPECT_THAT(user.rows(), IsEmpty());
    EXPECT_EQ(totals(), periodTotals);

    filterBy("COMPLEMENT.");
    EXPECT_THAT(user.rows(), ElementsAre("2 | BOLSO | ---- | TODOS | COMPLEMENTOS"));
    EXPECT_EQ(user.reads("COLOR"), "TODOS");
    filterBy("VOLVER");
    EXPECT_THAT(user.rows("Productos"), SizeIs(5));
    EXPECT_TRUE(user.isShown("Calendarios") && user.isEnabled("GRAFICA") && !user.isShown("Buscar"));
}

TEST_F(Products, FreeLinesAreSearchedWithinThePeriodAndPaymentForm)
{
    sell({2026, 1, 2}, "TARJETA", admin, {freeLine("ARREGLO", 3_eur)});
    sell(desktop.today(), "CONTADO", admin, {freeLine("ARREGLO", 3_eur)});
    sell(desktop.today(), "TARJETA", admin, {freeLine("VARIOS", 3_eur)});
    choosePayment("TARJETA");
    filterBy("NUEVO");
    EXPECT_THAT(usableControls(), ElementsAre("Buscar"));
    EXPECT_THAT(user.rows(), SizeIs(2));
    user.type("a");
    EXPECT_THAT(user.rows(), ElementsAre("1 | ARREGLO | ---- | GENERAL | NUEVO"));
}

TEST_F(Products, OpenFilterSurvivesAPeriodChangeAndAClosedList)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    store.update("ZAPATOS", {{"COD_MAR", store.insert("MARCAS", {{"NOMBRE", "ALCE"}, {"TIPO", "Z"}})}});
    filterBy("CALZADO");
    user.press("DESCRIPCION");
    user.choose("MARCA", "ALCE");

    user.press("ANUAL");
    EXPECT_THAT(user.rows("Productos por talla"), SizeIs(5));
    EXPECT_EQ(user.reads("MARCA"), "ALCE");
    EXPECT_THAT(print(), Not(HasText("ALCE")));

    user.press("CERRAR LISTA");
    user.clickRow("CAMISA");
    user.press("Cerrar");
    EXPECT_TRUE(user.isEnabled("GRAFICA"));
    user.fill("Buscar", "%");
    EXPECT_THAT(user.rows("Productos por talla"), ElementsAre("4 | BOTIN | 38 | NEGRO | CALZADO", Botin40));
    EXPECT_FALSE(user.isEnabled("GRAFICA"));
}

TEST_F(Products, ClosingListOrFilterKeepsTheRangeMode)
{
    user.press("Calendarios");
    user.fill("Desde Fecha", "01032026");
    user.fill("Hasta Fecha", "31032026");
    filterBy("TEXTIL");
    user.press("CERRAR LISTA");
    EXPECT_FALSE(user.isEnabled("GRAFICA"));
    user.press("Cerrar el filtro");
    EXPECT_FALSE(user.isEnabled("GRAFICA") || user.isShown("Calendarios") || user.isShown("Buscar"));
    EXPECT_THAT(user.rows("Productos"), SizeIs(4));
}

} // namespace tarvelo
