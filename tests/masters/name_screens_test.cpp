#include "masters/name_screens.h"

#include "data/lookups.h"
#include "masters/name_file.h"
#include "masters/search_list.h"
#include "support/fixtures.h"

namespace tarvelo {
namespace {

const QStringList NothingSelected{"BUSCAR", "NUEVO", "VOLVER"};
const QStringList OneSelected{"BUSCAR", "ELIMINAR", "MODIFICAR", "NUEVO", "VOLVER"};

class NameScreens : public ScreenTest {
protected:
    QStringList storedNames(const NameFile& file)
    {
        QStringList names;
        for (const NameRecord& record : findNames(store, file, {}))
            names << record.name;
        return names;
    }

    void select(const QString& name)
    {
        user.press("BUSCAR");
        user.type(name);
        user.clickRow(name);
    }
};

class Colours : public NameScreens {
protected:
    Colours()
    {
        for (const char* name : {"NEGRO", "AÑIL", "AZUL", "ANTE"})
            saveName(store, ColourFile, {.name = name});
        user.open([this] { maintainColours(context, nullptr); });
    }

    void modify(const QString& from, const QString& to)
    {
        select(from);
        user.press("MODIFICAR");
        user.acknowledge();
        user.type(to);
    }

    const QStringList m_all{"ANTE", "AÑIL", "AZUL", "NEGRO", "TODOS"};
};

} // namespace

TEST_F(Colours, ListStaysEmptyUntilAKeyIsTyped)
{
    EXPECT_EQ(user.enabledButtons(), NothingSelected);
    EXPECT_FALSE(user.isShown(SearchPrompt));
    user.press("BUSCAR");
    EXPECT_THAT(user.rows(), IsEmpty());

    user.type(" a");
    EXPECT_THAT(user.rows(), ElementsAre("ANTE", "AÑIL", "AZUL"));
    EXPECT_EQ(user.reads("Color :"), "ANTE");
    EXPECT_EQ(user.enabledButtons(), NothingSelected);
    user.fill(SearchPrompt, "%");
    EXPECT_THAT(user.rows(), IsEmpty());
    user.key(Qt::Key_Backspace);
    EXPECT_EQ(user.rows(), m_all);

    user.type("a");
    user.clickRow("AZUL");
    EXPECT_THAT(user.rows(), ElementsAre("AZUL"));
    EXPECT_EQ(user.enabledButtons(), OneSelected);
    EXPECT_EQ(user.focus(), "NUEVO");
    EXPECT_FALSE(user.isShown(SearchPrompt));
    EXPECT_FALSE(user.isEnabled("Color :"));

    user.press("BUSCAR");
    EXPECT_EQ(user.reads(SearchPrompt), "A");
    EXPECT_THAT(user.rows(), IsEmpty());
    user.type("n");
    user.key(Qt::Key_Tab);
    user.key(Qt::Key_Return);
    EXPECT_EQ(user.reads("Color :"), "NEGRO");
    EXPECT_EQ(user.enabledButtons(), OneSelected);
}

TEST_F(Colours, DownGoesIntoTheListAndEnterTakesASingleFind)
{
    user.press("BUSCAR");
    user.type("a");
    user.key(Qt::Key_Return);
    EXPECT_EQ(user.focus(), "Resultados");
    EXPECT_EQ(user.enabledButtons(), NothingSelected);
    user.key(Qt::Key_Down);
    user.key(Qt::Key_Return);
    EXPECT_EQ(user.reads("Color :"), "AÑIL");
    EXPECT_EQ(user.enabledButtons(), OneSelected);

    user.press("BUSCAR");
    user.type("az");
    user.key(Qt::Key_Down);
    EXPECT_EQ(user.focus(), "Resultados");
    EXPECT_EQ(user.enabledButtons(), NothingSelected);
    user.key(Qt::Key_Return);
    EXPECT_EQ(user.reads("Color :"), "AZUL");

    user.press("BUSCAR");
    user.type("n");
    user.key(Qt::Key_Return);
    EXPECT_THAT(user.rows(), ElementsAre("NEGRO"));
    EXPECT_EQ(user.enabledButtons(), OneSelected);
}

TEST_F(Colours, EditingAllowsOnlyGuardarAndCancelar)
{
    user.press("NUEVO");
    EXPECT_THAT(user.enabledButtons(), ElementsAre("CANCELAR", "GUARDAR"));
    EXPECT_FALSE(user.isShown("BUSCAR"));
    user.key(Qt::Key_Escape);
    user.type("  ");
    user.press("GUARDAR");
    EXPECT_EQ(user.acknowledge(), information("Introduzca el color", 3000ms));
    EXPECT_EQ(user.focus(), "Color :");
    user.type("rosa");
    user.press("CANCELAR");

    modify("AZUL", "CELESTE");
    user.press("CANCELAR");
    EXPECT_EQ(user.reads("Color :"), "");
    EXPECT_EQ(user.enabledButtons(), NothingSelected);
    EXPECT_EQ(storedNames(ColourFile), m_all);
}

TEST_F(Colours, ModifyingShowsThatRowAndNotTheNewest)
{
    modify("TODOS", "cualquiera");
    user.press("GUARDAR");
    EXPECT_THAT(user.rows(), ElementsAre("CUALQUIERA"));
    EXPECT_EQ(user.enabledButtons(), OneSelected);
    EXPECT_THAT(colours(store), Contains(Named{1, "CUALQUIERA"}));
}

TEST_F(Colours, NewRowIsShownEvenWhenAnotherIsAddedRightAfterIt)
{
    store.execute("CREATE TEMP TRIGGER rival AFTER INSERT ON COLORES WHEN NEW.NOMBRE = 'AZUL'"
                  " BEGIN INSERT INTO COLORES (NOMBRE) VALUES ('AJENO'); END");
    user.press("NUEVO");
    user.type("azul");
    user.press("GUARDAR");
    EXPECT_THAT(user.rows(), ElementsAre("AZUL"));
    EXPECT_EQ(storedNames(ColourFile).count("AZUL"), 2);
}

TEST_F(Colours, AFailedSaveKeepsTheEditAndAFailedDeletionEmptiesTheScreen)
{
    breakTable("COLORES", "UPDATE");
    modify("AZUL", "CELESTE");
    user.press("GUARDAR");
    EXPECT_THAT(user.acknowledge(), IsStoreFailure());
    EXPECT_THAT(user.enabledButtons(), ElementsAre("CANCELAR", "GUARDAR"));
    EXPECT_EQ(user.reads("Color :"), "CELESTE");
    EXPECT_EQ(user.focus(), "Color :");
    user.press("CANCELAR");

    select("AZUL");
    user.press("ELIMINAR");
    user.answer(Answer::Yes);
    EXPECT_THAT(user.acknowledge(), IsStoreFailure());
    EXPECT_THAT(user.rows(), IsEmpty());
    EXPECT_EQ(storedNames(ColourFile), m_all);
}

TEST_F(Colours, RowDeletedElsewhereIsNeitherSavedNorDeleted)
{
    modify("AZUL", "CELESTE");
    store.execute("UPDATE COLORES SET DELETED = 1 WHERE NOMBRE = 'AZUL'");
    user.press("GUARDAR");
    EXPECT_EQ(user.acknowledge(),
              information("Otro puesto ha eliminado estos datos, sus cambios no se han guardado"));
    EXPECT_EQ(user.reads("Color :"), "CELESTE");
    user.press("CANCELAR");

    select("ANTE");
    store.execute("UPDATE COLORES SET DELETED = 1 WHERE NOMBRE = 'ANTE'");
    user.press("ELIMINAR");
    EXPECT_EQ(user.acknowledge(), information("Seleccione el Color que desee eliminar"));
    EXPECT_EQ(user.focus(), "BUSCAR");
    EXPECT_THAT(storedNames(ColourFile), ElementsAre("AÑIL", "NEGRO", "TODOS"));
}

TEST_F(NameScreens, EachKeepsItsOwnFile)
{
    const auto ofKind = [](auto maintain, Kind kind) {
        return [=](Context& context, QWidget* parent) { maintain(context, parent, kind); };
    };
    using enum Kind;
    const struct {
        std::function<void(Context&, QWidget*)> open;
        QString screen;
        QString table;
        qsizetype length;
        QString subject;
    } cases[] = {
        {maintainColours, "frmcolores", "COLORES", 20, "EL COLOR"},
        {maintainSeasons, "frmtempo", "TEMPORADAS", 10, "LA TEMPORADA"},
        {maintainSupplierTypes, "frmtipprov", "TIPPROVEEDOR", 30, "EL TIPO DE PROVEEDOR"},
        {maintainShops, "frmtiendas", "TIENDAS", 20, "LA TIENDA"},
        {maintainPaymentForms, "frmpago", "DBFPAG", 20, "LA FORMA DE PAGO"},
        {ofKind(maintainFamilies, Calzado), "frmfamiliasz", "FAMILIAS WHERE TIPO = 'Z'", 15,
         "LA FAMILIA DEL CALZADO"},
        {ofKind(maintainFamilies, Textil), "frmfamiliast", "FAMILIAS WHERE TIPO = 'T'", 15,
         "LA FAMILIA DEL TEXTIL"},
        {ofKind(maintainFamilies, Complementos), "frmfamiliasc", "FAMILIAS WHERE TIPO = 'C'", 15,
         "LA FAMILIA DEL COMPLEMENTO"},
        {ofKind(maintainBrands, Calzado), "frmmarcasz", "MARCAS WHERE TIPO = 'Z'", 15,
         "LA MARCA DEL CALZADO"},
        {ofKind(maintainBrands, Textil), "frmmarcast", "MARCAS WHERE TIPO = 'T'", 15, "LA MARCA DEL TEXTIL"},
        {ofKind(maintainBrands, Complementos), "frmmarcasc", "MARCAS WHERE TIPO = 'C'", 15,
         "LA MARCA DEL COMPLEMENTO"},
    };
    for (const auto& [open, screen, table, length, subject] : cases) {
        SCOPED_TRACE(screen.toStdString());
        const auto liveRows = [&, &table = table] {
            return store.number("SELECT total(NOT DELETED) FROM " + table);
        };
        const qint64 delivered = liveRows();
        user.open([&, &open = open] { open(context, nullptr); });
        EXPECT_EQ(user.screen(), screen);
        user.press("NUEVO");
        user.type(QString(length + 1, u'x'));
        user.press("GUARDAR");
        EXPECT_EQ(liveRows(), delivered + 1);

        user.press("MODIFICAR");
        const Message warning = user.acknowledge();
        EXPECT_EQ(warning.icon, Icon::Stop);
        EXPECT_THAT(warning.text, HasText("SI MODIFICA " + subject + " AFECTARA"));
        user.press("GUARDAR");

        user.press("BUSCAR");
        user.type(" ");
        EXPECT_THAT(user.rows(), SizeIs(delivered + 1));
        user.clickRow(QString(length, u'X'));
        user.press("ELIMINAR");
        EXPECT_THAT(user.answer(Answer::No).text.toUpper(), HasText("ELIMINAR " + subject + " SELECCIONAD"));
        user.press("ELIMINAR");
        user.answer(Answer::Yes);
        EXPECT_EQ(user.enabledButtons(), NothingSelected);
        EXPECT_EQ(liveRows(), delivered);
        user.press("VOLVER");
    }
}

TEST_F(NameScreens, ShopIsPickedByClickOrByCreatingItWhateverTheRights)
{
    context.login.rights = {};
    const ShopCode soria(saveName(store, ShopFile, {.name = "SORIA"}));
    std::optional<ShopCode> picked;
    const auto pick = [&] { user.open([&] { picked = pickShop(context, nullptr); }); };

    pick();
    user.type("s");
    user.clickRow("SORIA");
    EXPECT_EQ(picked, soria);

    pick();
    user.press("NUEVO");
    user.type("lerma");
    user.press("GUARDAR");
    EXPECT_EQ(shopName(store, picked.value()), "LERMA");

    pick();
    breakTable("TIENDAS", "INSERT");
    user.press("NUEVO");
    user.type("roa");
    user.press("GUARDAR");
    EXPECT_THAT(user.acknowledge(), IsStoreFailure());
    EXPECT_EQ(user.reads("Tienda :"), "ROA");
    user.press("CANCELAR");
    user.press("VOLVER");
    EXPECT_EQ(picked, std::nullopt);
}

} // namespace tarvelo
