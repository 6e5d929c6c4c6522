#include "data/lookups.h"
#include "till_fixture.h"
#include "ui/theme.h"

namespace tarvelo {

/// A whole day at the till, rung up once from the scanner and the keyboard alone and once by touch alone.
class TillDay : public TillTest {
protected:
    /// Finds a sale with BUSCAR by its number, without touching the list.
    void findByNumber(int number)
    {
        user.type("bn" + QString::number(number));
        user.key(Qt::Key_Return);
        EXPECT_EQ(user.reads("Nº Venta :"), QString::number(number));
    }

    /// Picks units of the stored sale's row to return, counting rows from the top.
    void returnUnitsOf(int row, int units = 1)
    {
        user.type("dp");
        for (int step = 0; step <= row; ++step)
            user.key(Qt::Key_Down);
        user.type(QString(units, u'+') + "a");
    }

    /// Picks a unit by touch: kind (unless it is still chosen), a gender, the row and its size.
    void pick(const QString& kind, const QString& gender, const QString& article, const QString& size = {})
    {
        if (!user.isTicked(kind))
            user.press(kind);
        user.press("DESCRIPCION");
        user.choose("GENERO :", gender);
        user.clickRow(article, "Productos");
        if (!size.isEmpty())
            user.choose(kind == "TEXTIL" ? "TALLA :" : "NUMERO :", size);
        EXPECT_EQ(user.focus(), CommandBox);
    }

    /// The colours of a line as painted, at its left edge and beside it.
    std::pair<QColor, QColor> lineColours(int row)
    {
        Grid* lines = user.grid("Líneas");
        const QImage picture = lines->viewport()->grab().toImage();
        const QRect cell = lines->visualRect(lines->model()->index(row, 0));
        return {picture.pixelColor(cell.left() + 1, cell.center().y()),
                picture.pixelColor(cell.left() + 12, cell.center().y())};
    }

    /// The stock of the boots in 38 and 39 and of the belt.
    QStringList stocks()
    {
        return {QString::number(stock(boots, "38")), QString::number(stock(boots, "39")),
                QString::number(stock(belt))};
    }
};

TEST_F(TillDay, ByScannerAndLettersAlone)
{
    const EmployeeCode marta = addEmployee("MARTA");

    // Cash with change.
    scanBoots();
    scanBelt();
    user.type("r100a");
    EXPECT_EQ(stored(1).devuelto, 0.05_eur);
    EXPECT_EQ(stocks(), QStringList({"2", "3", "4"}));

    // A discount on a line and then on the whole sale, paid by card.
    user.scan(barcode(boots, "39"));
    user.key(Qt::Key_Up);
    user.type("u10a");
    EXPECT_EQ(user.reads("TOTAL :"), "71,96 €");
    scanBelt();
    user.type("s5a");
    EXPECT_EQ(user.reads("TOTAL :"), "94,95 €");
    user.type("rta");
    EXPECT_EQ(std::pair(stored(2).fpago, stored(2).des), std::pair(QString("TARJETA"), 5_eur));
    EXPECT_EQ(desktop.printedNames().back(), "ticketd");
    EXPECT_EQ(stocks(), QStringList({"2", "2", "3"}));

    // A free line, priced, sold by another salesperson.
    user.key(Qt::Key_Tab);
    user.key(Qt::Key_Return);
    user.key(Qt::Key_Tab);
    user.key(Qt::Key_Return);
    EXPECT_EQ(user.reads("Empleado :"), "MARTA");
    EXPECT_EQ(user.focus(), CommandBox);
    user.type("n");
    user.key(Qt::Key_Up);
    user.type("marreglo");
    user.key(Qt::Key_Return);
    user.key(Qt::Key_Return);
    user.type("12a");
    user.type("r20a");
    EXPECT_EQ(std::tuple(stored(3).employee, stored(3).total(), stored(3).devuelto),
              std::tuple(marta, 12_eur, 8_eur));

    // A sale parked, which takes its stock at once, and collected later.
    scanBelt();
    user.type("es");
    EXPECT_EQ(stored(4).estado(), "PENDIENTE");
    EXPECT_EQ(stocks(), QStringList({"2", "2", "2"}));
    findByNumber(4);
    user.type("ra");
    EXPECT_EQ(std::pair(stored(4).estado(), stored(4).pagado), std::pair(QString("COBRADO"), 20_eur));
    EXPECT_EQ(stocks(), QStringList({"2", "2", "2"}));

    // The first sale comes back whole and is refunded as a voucher.
    findByNumber(1);
    user.type("dv");
    EXPECT_EQ(user.reads("TOTAL :"), "-99,95 €");
    user.type("r");
    EXPECT_EQ(user.screen(), "frmcobrdev");
    user.type("a");
    EXPECT_EQ(stored(5).lines.back().descrip, "VALE DESCUENTO");
    EXPECT_EQ(std::pair(stored(5).fpago, stored(5).total()), std::pair(QString("CONTADO"), 0_eur));
    EXPECT_EQ(desktop.printedNames().mid(4), QStringList({"vale", "ticket"}));
    EXPECT_EQ(stocks(), QStringList({"3", "2", "3"}));

    // An exchange: the discounted boots of the second sale for another size.
    findByNumber(2);
    returnUnitsOf(0);
    scanBoots();
    EXPECT_EQ(user.reads("TOTAL :"), "4,00 €");
    user.type("ra");
    EXPECT_EQ(stocks(), QStringList({"2", "3", "3"}));

    // Partial returns refunded in cash and by card.
    findByNumber(2);
    returnUnitsOf(1);
    user.type("rca");
    findByNumber(4);
    returnUnitsOf(0);
    user.type("rta");
    EXPECT_EQ(std::pair(stored(7).fpago, stored(7).total()), std::pair(QString("CONTADO"), -19_eur));
    EXPECT_EQ(std::pair(stored(8).fpago, stored(8).total()), std::pair(QString("TARJETA"), -20_eur));
    EXPECT_EQ(stocks(), QStringList({"2", "3", "5"}));

    // A voucher sold.
    user.type("a25c");
    EXPECT_EQ(std::pair(stored(9).lines.size(), stored(9).pagado), std::pair(size_t(1), 25_eur));

    // A sale parked and then deleted, which gives its stock back.
    scanBoots();
    user.type("es");
    EXPECT_EQ(stock(boots, "38"), 1);
    findByNumber(10);
    user.type("e");
    user.answer(Answer::Yes);
    EXPECT_EQ(storedCount(), 9);
    EXPECT_EQ(stocks(), QStringList({"2", "3", "5"}));

    // A plain ticket after each sale, with the discounts where there are any, and a voucher for each.
    EXPECT_EQ(desktop.printedNames(), QStringList({"ticket", "ticketd", "ticket", "ticket", "vale", "ticket",
                                                   "ticketd", "ticketd", "ticket", "vale"}));
    EXPECT_EQ(user.focus(), CommandBox);
}

TEST_F(TillDay, ByTouchAlone)
{
    store.update("TPV", {{"TICKET", 3}, {"REGALO", 3}, {"TECLADO", 1}});
    addEmployee("MARTA");

    // Cash with change, and a line taken off again.
    pick("CALZADO", "SEÑORA", "BOTIN", "38");
    pick("COMPLEMENT.", "UNISEX", "CINTURON");
    pick("COMPLEMENT.", "UNISEX", "CINTURON");
    user.clickRow(1, "Líneas");
    user.press("ELIMINAR#1");
    EXPECT_EQ(user.focus(), CommandBox);
    EXPECT_EQ(lineColours(1), std::pair(theme::Teal, theme::Removed));
    pick("COMPLEMENT.", "UNISEX", "CINTURON");
    EXPECT_EQ(user.reads("TOTAL :"), "99,95 €");
    EXPECT_EQ(lineColours(1), std::pair(theme::Removed, theme::Removed));
    user.clickRow(2, "Líneas");
    EXPECT_EQ(lineColours(2), std::pair(theme::Teal, theme::Selection));
    // A second press of either button comes too late to store the sale again.
    user.doubleClick("COBRAR");
    user.press("BORRAR#1");
    for (const char* key : {"1", "0", "0"})
        user.press(key);
    EXPECT_EQ(user.reads("CAMBIO :"), "0,05 €");
    user.doubleClick("ACEPTAR");
    user.press("TICKET");
    EXPECT_EQ(storedCount(), 1);
    EXPECT_EQ(stored(1).devuelto, 0.05_eur);
    EXPECT_EQ(stocks(), QStringList({"2", "3", "4"}));
    EXPECT_EQ(user.focus(), CommandBox);

    // A discount on a line and then on the whole sale, paid by card, with a gift ticket.
    pick("CALZADO", "SEÑORA", "BOTIN", "39");
    user.clickRow(0, "Líneas");
    user.press("DESCUENTO#1");
    user.press("1");
    user.press("0");
    user.press("ACEPTAR");
    EXPECT_EQ(user.reads("TOTAL :"), "71,96 €");
    pick("COMPLEMENT.", "UNISEX", "CINTURON");
    user.press("DESCUENTO TICKET");
    user.press("Descuento € :");
    user.press("5");
    user.press("ACEPTAR");
    EXPECT_EQ(user.reads("TOTAL :"), "94,95 €");
    user.press("COBRAR");
    user.press("TARJETA");
    user.press("ACEPTAR");
    user.press("TICKET + REGALO");
    user.press("SIN");
    EXPECT_EQ(std::pair(stored(2).fpago, stored(2).des), std::pair(QString("TARJETA"), 5_eur));
    EXPECT_EQ(stocks(), QStringList({"2", "2", "3"}));

    // A free line, priced, sold by another salesperson.
    user.press("EMPLEADO");
    user.press("MARTA");
    EXPECT_EQ(user.reads("Empleado :"), "MARTA");
    user.press("NUEVO#1");
    user.clickRow(0, "Líneas");
    user.press("MODIFICAR");
    EXPECT_THAT(desktop.started, ElementsAre("keyboard"));
    user.press("Precio");
    for (const char* key : {"1", "2"})
        user.press(key);
    user.press("ACEPTAR");
    user.press("COBRAR");
    user.press("BORRAR#1");
    user.press("2");
    user.press("0");
    user.press("ACEPTAR");
    user.press("TICKET");
    EXPECT_EQ(std::pair(stored(3).total(), stored(3).devuelto), std::pair(12_eur, 8_eur));
    EXPECT_EQ(employeeName(store, stored(3).employee), "MARTA");
    EXPECT_EQ(stocks(), QStringList({"2", "2", "3"}));

    // A sale parked, which takes its stock at once, and collected later.
    pick("COMPLEMENT.", "UNISEX", "CINTURON");
    park();
    EXPECT_EQ(stored(4).estado(), "PENDIENTE");
    EXPECT_EQ(stocks(), QStringList({"2", "2", "2"}));
    find(4);
    user.doubleClick("COBRAR");
    user.doubleClick("ACEPTAR");
    user.press("TICKET");
    EXPECT_EQ(std::pair(stored(4).estado(), stored(4).pagado), std::pair(QString("COBRADO"), 20_eur));
    EXPECT_EQ(stocks(), QStringList({"2", "2", "2"}));

    // The first sale comes back whole and is refunded as a voucher.
    find(1);
    user.press("DEVOLVER#2");
    user.press("VENTA");
    user.press("COBRAR");
    user.press("ACEPTAR");
    user.press("TICKET");
    EXPECT_EQ(stored(5).lines.back().descrip, "VALE DESCUENTO");
    EXPECT_EQ(stocks(), QStringList({"3", "2", "3"}));

    // An exchange: the discounted boots of the second sale for another size.
    find(2);
    user.press("DEVOLVER#2");
    user.press("PRODUCTOS");
    user.clickRow(0);
    user.press("Mas");
    user.press("ACEPTAR");
    pick("CALZADO", "SEÑORA", "BOTIN", "38");
    EXPECT_EQ(user.reads("TOTAL :"), "4,00 €");
    user.press("COBRAR");
    user.press("ACEPTAR");
    user.press("REGALO");
    user.press("CON");
    EXPECT_EQ(stocks(), QStringList({"2", "3", "3"}));

    // Partial returns refunded in cash and by card.
    find(2);
    user.press("DEVOLVER#2");
    user.press("PRODUCTOS");
    user.clickRow(1);
    user.press("Mas");
    user.press("ACEPTAR");
    user.press("COBRAR");
    user.press("CONTADO");
    user.press("ACEPTAR");
    user.press("TICKET");
    find(4);
    user.press("DEVOLVER#2");
    user.press("PRODUCTOS");
    user.clickRow(0);
    user.press("Mas");
    user.press("ACEPTAR");
    user.press("COBRAR");
    user.press("TARJETA");
    user.press("ACEPTAR");
    user.press("SALIR");
    EXPECT_EQ(std::pair(stored(7).fpago, stored(7).total()), std::pair(QString("CONTADO"), -19_eur));
    EXPECT_EQ(std::pair(stored(8).fpago, stored(8).total()), std::pair(QString("TARJETA"), -20_eur));
    EXPECT_EQ(stocks(), QStringList({"2", "3", "5"}));

    // A voucher sold.
    user.press("VALE");
    user.press("2");
    user.press("5");
    user.press("TARJETA");
    EXPECT_EQ(std::tuple(stored(9).lines.size(), stored(9).pagado, stored(9).fpago),
              std::tuple(size_t(1), 25_eur, QString("TARJETA")));
    EXPECT_EQ(stocks(), QStringList({"2", "3", "5"}));

    // A sale parked and then deleted, which gives its stock back.
    pick("CALZADO", "SEÑORA", "BOTIN", "38");
    park();
    EXPECT_EQ(stock(boots, "38"), 1);
    find(10);
    user.press("ELIMINAR#2");
    user.answer(Answer::Yes);
    EXPECT_EQ(storedCount(), 9);
    EXPECT_EQ(stocks(), QStringList({"2", "3", "5"}));

    EXPECT_EQ(desktop.printedNames(),
              QStringList({"ticket", "ticketd", "regalosin", "ticket", "ticket", "vale", "ticket",
                           "regalocon", "ticketd", "cajon", "vale"}));
    EXPECT_EQ(user.focus(), CommandBox);
}

} // namespace tarvelo
