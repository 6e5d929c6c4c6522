#include "pos/frmventa.h"
#include "purchases/frmcompra.h"
#include "support/fixtures.h"
#include "transfers/frmtranspasos.h"
#include "ui/grid.h"

namespace tarvelo {
namespace {

/// How a document screen takes nine lines and opens the article search.
struct LinesScreen {
    const char* name;
    std::function<void(Context&, QWidget*)> open;
    /// Starts a document and leaves it ready to take lines.
    void (*start)(Driver&);
    void (*addFreeLine)(Driver&);
    /// Opens the search for footwear.
    void (*search)(Driver&);
    const char* lines;
};

const LinesScreen Screens[] = {
    {"sale", openTill, [](Driver&) {}, [](Driver& user) { user.type("n"); },
     [](Driver& user) { user.press("CALZADO"); }, "Líneas"},
    {"purchase", maintainPurchases,
     [](Driver& user) {
         user.press("NUEVO");
         user.press("PROVEEDOR");
         user.press("NOMBRE");
         user.type("H");
         user.clickRow(0);
     },
     // The purchase's lines come back in place of the panel after each.
     [](Driver& user) {
         user.press("INVENTARIO");
         user.type("n");
     },
     [](Driver& user) {
         user.press("INVENTARIO");
         user.press("CALZADO");
     },
     "Líneas"},
    {"transfer", openTransfers,
     [](Driver& user) {
         user.press("NUEVO");
         user.fill("Tienda :", "soria");
         user.press("Código de barras");
         user.type("I");
     },
     [](Driver& user) { user.type("N"); }, [](Driver& user) { user.press("CALZADO"); },
     "Líneas del traspaso"},
};

void PrintTo(const LinesScreen& screen, std::ostream* out)
{
    *out << screen.name;
}

class CurrentLine : public ScreenTest, public testing::WithParamInterface<LinesScreen> {
protected:
    CurrentLine()
    {
        store.update("CONTENEDOR", {{"EXISTEN", 0}});
        addSupplier("HORMAS");
        store.insert("TIENDAS", {{"NOMBRE", "SORIA"}});
        addArticle(Kind::Calzado, Gender::Senora, "BOTIN", 80_eur, 9, 30_eur);
        addArticle(Kind::Calzado, Gender::Caballero, "BOTA", 90_eur, 9, 40_eur);
    }

    /// Whether the row stands whole in the list's view. A list that the search has taken the place of
    /// shows nothing, and passes.
    bool inView(int row) const
    {
        const QString lines = GetParam().lines;
        if (!user.isShown(lines))
            return true;
        Grid* grid = user.grid(lines);
        return grid->viewport()->rect().contains(grid->visualRect(grid->model()->index(row, 0)));
    }
};

/// In the smallest window the lines get lower to keep their eight rows beside the search; in a larger one
/// they keep their height and fewer of them show.
TEST_P(CurrentLine, StaysInViewWhileTheSearchComesAndGoes)
{
    const LinesScreen& screen = GetParam();
    for (const QSize window : {theme::SmallestWindow, QSize(1024, 768), QSize(1440, 900)}) {
        SCOPED_TRACE(window.height());
        user.closeAll();
        user.open([this, &screen] { screen.open(context, nullptr); });
        user.resize(window);
        screen.start(user);
        for (int line = 0; line < 9; ++line)
            screen.addFreeLine(user);
        ASSERT_EQ(user.rows(screen.lines).size(), 9);
        EXPECT_TRUE(inView(8)) << "nine lines";

        screen.search(user);
        user.press("DESCRIPCION");
        user.type("BOT");
        EXPECT_TRUE(inView(8)) << "the search open";

        user.clickRow("BOTIN", "Productos");
        user.choose("NUMERO :", "38");
        EXPECT_THAT(user.rows(screen.lines).at(9), HasText("BOTIN"));
        EXPECT_TRUE(inView(9)) << "a line from the search";
    }
}

INSTANTIATE_TEST_SUITE_P(DocumentScreens, CurrentLine, testing::ValuesIn(Screens),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tarvelo
