#include "till_fixture.h"

namespace tarvelo {

/// A whole day at the till, first from the scanner and the keyboard alone.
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

} // namespace tarvelo
