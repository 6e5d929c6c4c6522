/*
 * Drives the sale screen by keys, clicks and scans, and checks what happens to its lines:
 * selecting, editing, returning, removing and discounting them. Many tests turn on timing: a scan
 * is a quick burst of keys that may meet a warning, a question or half-typed text, and it must be
 * read whole and once, or refused whole. They compare the rows, the command box, the focus and the
 * message showing, and a count such as sold follows how many units the rows should hold. A few
 * tests need no window and work on Till and SaleDiscount directly. The boots cost 79,95 € and the
 * belt 20,00 €, as set up by the fixture.
 */
#include "core/ean.h"
#include "pos/till.h"
#include "till_fixture.h"
#include "ui/grid.h"
#include "ui/press_guard.h"
#include "ui/scan_keys.h"

#include <QHeaderView>
#include <QScrollBar>

namespace tarvelo {

using SaleLines = TillTest;

const QString SearchBox = "DATO A BUSCAR :";

TEST_F(SaleLines, ButtonsFollowTheSelectedLine)
{
    EXPECT_TRUE(user.isShown("VALE"));
    scanBoots();
    user.type("n");
    user.clickRow(1);
    // One letter for each action offered on the selected line: L returns it, A removes it, U
    // discounts it, M edits it and R recovers it. A free line can be neither returned nor
    // discounted while it costs nothing.
    EXPECT_EQ(lineButtons(), "AM");
    user.key(Qt::Key_Up);
    EXPECT_EQ(lineButtons(), "LAUM");
    user.type("a");
    EXPECT_EQ(lineButtons(), "R");
    EXPECT_EQ(user.reads("TOTAL :"), "0,00 €");
    // The free line is still live, so the sale can be collected although its total is 0,00.
    EXPECT_TRUE(user.isEnabled("COBRAR"));
    user.key(Qt::Key_Down);
    user.type("a");
    EXPECT_FALSE(user.isEnabled("COBRAR"));
    // Removed lines still make a sale: with both removed there is nothing to collect, but the
    // voucher button does not come back as on an empty one.
    EXPECT_FALSE(user.isShown("VALE"));
    user.press("RECUPERAR");

    // Each of these ends the selection and gives the keyboard back to the command box. The line is
    // selected anew before each, so that one action cannot hide the failure of the next.
    const std::function<void()> deselecting[] = {[&] { scanBelt(); }, [&] { user.press("Bajar"); },
                                                 [&] { user.type("n"); }, [&] { user.type("t"); }};
    for (const auto& act : deselecting) {
        user.clickRow(1);
        act();
        EXPECT_EQ(lineButtons(), "");
        EXPECT_EQ(user.focus(), CommandBox);
    }
}

TEST_F(SaleLines, EachActionChangesTheSelectedLineAmongLookAlikes)
{
    store.update("TPV", {{"TECLADO", 1}});
    // Two free lines that read the same, so that an action which looked up its line by content and
    // not by selection would change the wrong one.
    user.type("nn");
    user.clickRow(1);
    user.type("m");
    EXPECT_THAT(desktop.started, ElementsAre("keyboard"));
    user.type("arreglo");
    user.key(Qt::Key_Return);
    user.type("2");
    user.key(Qt::Key_Return);
    user.type("10a");
    user.type("u20a");
    user.type("m");
    // The price typed in the editor is the one after the discount, which stays at 20 %. The full
    // price is worked back from it: 12,00 / 0,80 = 15,00, and two units come to 30,00.
    user.fill("Precio", "12");
    user.press("ACEPTAR");
    EXPECT_THAT(user.rows(),
                ElementsAre("1 | VARIOS | ---- | 0,00 € | 0,00", "2 | ARREGLO | ---- | 12,00 € | 20,00"));
    EXPECT_EQ(user.reads("Importe :"), "30,00 €");

    // At 100 % off no full price can be worked back from 7,00, so the discount is dropped and 7,00
    // becomes the price itself.
    user.type("u100am");
    user.fill("Precio", "7");
    user.press("ACEPTAR");
    EXPECT_EQ(user.rows().at(1), "2 | ARREGLO | ---- | 7,00 € | 0,00");
    EXPECT_EQ(user.reads("Descuento :"), "0,00 €");
    // The price of a returned line cannot be edited.
    user.type("lm");
    EXPECT_FALSE(user.isEnabled("Precio"));
}

TEST_F(SaleLines, AScanIntoTheLineEditorClosesItAndIsReadAsALine)
{
    const Article skirt = addArticle(Kind::Textil, Gender::Senora, "FALDA", 30_eur);
    scanBoots();
    user.clickRow(0);
    user.type("m");
    // Leaves the cursor in a box that takes digits, where a scan read as typing would end up as
    // the number of units.
    user.fill("U", "1");
    user.scan(barcode(skirt, "38"));
    EXPECT_EQ(user.screen(), "frmventa");
    EXPECT_THAT(user.rows(), ElementsAre(HasText("1 | BOTIN"), HasText("1 | FALDA")));
    EXPECT_EQ(user.focus(), CommandBox);

    // Typed by hand, the same digits and Enter are a description.
    user.clickRow(1);
    user.type("m");
    user.type(barcode(skirt, "38"));
    user.key(Qt::Key_Return);
    EXPECT_EQ(user.reads("Descripción"), barcode(skirt, "38"));
    EXPECT_EQ(user.focus(), "U");
    user.press("ACEPTAR");
    EXPECT_THAT(user.rows(), ElementsAre(HasText("1 | BOTIN"), HasText("1 | " + barcode(skirt, "38"))));
    pay();
    EXPECT_EQ(stock(boots, "38"), 2);
}

TEST_F(SaleLines, AScanWhileAWarningShowsOrJustAfterItClosedBecomesItsLine)
{
    // Articles with no more than this many in stock raise a warning when they are scanned. The
    // belt, with 5, and the boots, with 3, both do.
    store.update("CONTENEDOR", {{"EXISTEN", 5}});
    const Message belts = exclamation("EL PRODUCTO SELECCIONADO TIENE EXISTENCIAS MINIMAS =5", 2500ms);
    scanBelt();
    EXPECT_EQ(user.message(), belts);
    user.wait(600ms);
    // The second scan replaces the warning by its own, which then shows for its full 2500 ms,
    // counted from this scan.
    scanBoots();
    EXPECT_EQ(
        user.message(),
        exclamation("EL PRODUCTO SELECCIONADO CON EL NUMERO (38) TIENE EXISTENCIAS MINIMAS =3", 2500ms));
    user.wait(2500ms);
    EXPECT_FALSE(user.message());
    EXPECT_THAT(user.rows(), ElementsAre(HasText("1 | CINTURON"), HasText("1 | BOTIN")));
    user.wait(200ms);
    scanBelt();
    // The warning still says 5 with a belt already in the sale: the stock goes down when the sale
    // is stored, not when a line is added.
    EXPECT_EQ(user.message(), belts);
    user.wait(PressGuard::Moment);
    user.acknowledge();
    EXPECT_THAT(user.rows(), ElementsAre(HasText("2 | CINTURON"), HasText("1 | BOTIN")));
    EXPECT_EQ(user.focus(), CommandBox);
    EXPECT_EQ(user.reads(CommandBox), "");
}

TEST_F(SaleLines, AScanAsAWarningClosesByItselfIsReadWholeOnceAndABurstThatIsNoCodeAsTyped)
{
    store.update("CONTENEDOR", {{"EXISTEN", 5}});
    const Message boots38 =
        exclamation("EL PRODUCTO SELECCIONADO CON EL NUMERO (38) TIENE EXISTENCIAS MINIMAS =3", 2500ms);
    constexpr auto Gap = 8ms;
    const QString code = barcode(boots, "38");
    // The warning goes after that many of the digits, the last before the Enter.
    int sold = 0;
    for (const int digits : {1, 5, 12, 13}) {
        SCOPED_TRACE(digits);
        ++sold;
        scanBelt();
        ASSERT_TRUE(user.message());
        // Starts the scan so that the warning closes half a gap after the given digit. For 5
        // digits the wait is 2500 - 32 - 4 = 2464 ms: the fifth key comes at 2496, the warning
        // closes at 2500 and the sixth key comes at 2504.
        user.wait(2500ms - Gap * (digits - 1) - Gap / 2);
        user.scanInTime(code, Gap);
        EXPECT_EQ(user.message(), boots38);
        user.wait(2500ms + PressGuard::Moment);
        EXPECT_FALSE(user.message());
        // Both counts rise by one each round: a scan lost or read twice would show here.
        EXPECT_THAT(user.rows(), ElementsAre(HasText(QString("%1 | CINTURON").arg(sold)),
                                             HasText(QString("%1 | BOTIN").arg(sold))));
        EXPECT_EQ(user.reads(CommandBox), "");
    }
    scanBelt();
    // Here the warning closes after the second of the four digits. They make no code, so the two
    // from before the close and the two from after it must end up together in the command box, in
    // order.
    user.wait(2500ms - Gap - Gap / 2);
    user.scanInTime("4711", Gap);
    user.wait(PressGuard::Moment);
    EXPECT_FALSE(user.message());
    EXPECT_THAT(user.rows(), ElementsAre(HasText("5 | CINTURON"), HasText("4 | BOTIN")));
    EXPECT_EQ(user.reads(CommandBox), "4711");
    EXPECT_EQ(user.focus(), CommandBox);
}

TEST_F(SaleLines, AScanIsReadOnceAndWholeWhereverTheCloseOfAWarningFallsAndHoweverLateItsKeysCome)
{
    store.update("CONTENEDOR", {{"EXISTEN", 5}});
    const QString code = barcode(boots, "38");
    // The list of digits below ends at 13 to put the close after the last one, which holds only
    // for a code of that length.
    ASSERT_EQ(code.size(), 13);
    int sold = 0;
    // Up to the slowest scanner, a Bluetooth reader or one set to wait 70 ms between characters.
    for (const Timeout gap : {2ms, 8ms, 15ms, 25ms, 40ms, 60ms, 75ms}) {
        for (const Timeout stall : {0ms, 60ms}) {
            for (const bool enter : {true, false}) {
                // The warning closes before the first key, or half a gap after that many of the digits:
                // after the last, that is before the Enter or within the pause of a scanner with none.
                for (const int digits : {0, 1, 2, 6, 13}) {
                    SCOPED_TRACE(QString("%1 ms a key, %2 ms stalled, %3, closed after %4 digits")
                                     .arg(gap.count())
                                     .arg(stall.count())
                                     .arg(enter ? "Enter" : "no Enter")
                                     .arg(digits)
                                     .toStdString());
                    ++sold;
                    scanBelt();
                    ASSERT_TRUE(user.message());
                    // With 0 the warning has run out before the first key. Otherwise the close
                    // falls between two keys: at 40 ms a key and 6 digits the wait is 2500 - 200 -
                    // 20 = 2280 ms, so the sixth key comes at 2480 and the seventh at 2520.
                    user.wait(digits == 0 ? 2500ms : 2500ms - gap * (digits - 1) - gap / 2);
                    user.scanInTime(code, gap, stall, enter);
                    // A scanner that sends no Enter gives no sign of its end but the pause after
                    // its last digit, so that pause has to pass before the line can be expected.
                    user.wait(scan_keys::ScanKeyGap);
                    // This is the warning raised by the boots, which shows that the code was read.
                    // Assertions stop the test here, because one lost scan would put the counts of
                    // the later rounds wrong.
                    ASSERT_TRUE(user.message());
                    user.wait(2500ms + PressGuard::Moment);
                    ASSERT_FALSE(user.message());
                    ASSERT_THAT(user.rows(), ElementsAre(HasText(QString("%1 | CINTURON").arg(sold)),
                                                         HasText(QString("%1 | BOTIN").arg(sold))));
                    ASSERT_EQ(user.reads(CommandBox), "");
                }
            }
        }
    }
}

TEST_F(SaleLines, AScanWhoseKeysTheWindowSystemHandsOverLateWhileAWarningShowsIsReadWhole)
{
    store.update("CONTENEDOR", {{"EXISTEN", 5}});
    const Message boots38 =
        exclamation("EL PRODUCTO SELECCIONADO CON EL NUMERO (38) TIENE EXISTENCIAS MINIMAS =3", 2500ms);
    const QString code = barcode(boots, "38");
    int sold = 0;
    // The first digit, or four, come on time; the rest well after the pause of a scanner.
    for (const int handed : {1, 4}) {
        for (const Timeout late : {150ms, 400ms}) {
            SCOPED_TRACE(QString("%1 digits, then %2 ms late").arg(handed).arg(late.count()).toStdString());
            ++sold;
            scanBelt();
            ASSERT_TRUE(user.message());
            // Well before the warning closes by itself, so that the late keys still find it up or
            // find the one their own code raises.
            user.wait(1000ms);
            user.scanHandedLate(code, handed, late);
            EXPECT_EQ(user.message(), boots38);
            user.wait(2500ms + PressGuard::Moment);
            ASSERT_FALSE(user.message());
            ASSERT_THAT(user.rows(), ElementsAre(HasText(QString("%1 | CINTURON").arg(sold)),
                                                 HasText(QString("%1 | BOTIN").arg(sold))));
        }
    }
    // Quick digits that make no code do nothing at the warning, which shows them refused, nor does their
    // Enter.
    scanBelt();
    user.wait(1000ms);
    // The warning neither closes nor starts its time again for these digits: it is still up after
    // 2000 ms and gone after 3000.
    user.scanHandedLate("4711", 4, 0ms);
    ASSERT_TRUE(user.message());
    EXPECT_TRUE(dynamic_cast<MessageBox*>(user.window())->isKeepingScanOut());
    user.wait(1000ms);
    EXPECT_TRUE(user.message());
    user.wait(1000ms);
    ASSERT_FALSE(user.message());
    EXPECT_THAT(user.rows(), ElementsAre(HasText("5 | CINTURON"), HasText("4 | BOTIN")));
}

TEST_F(SaleLines, AScanNeverCompletesACodeLeftShortInTheCommandBox)
{
    const QString scanned = barcode(belt);
    const QChar first = scanned.front();
    // The short label of another accessory, which the scan's first digit completes.
    QString other;
    // The last digit of a label is a check digit and cannot be chosen, so articles are added until
    // one has the digit wanted. The assertion below reports it if 30 were not enough.
    for (int tries = 0; other.isEmpty() && tries < 30; ++tries) {
        const QString label = barcode(addArticle(Kind::Complementos, Gender::Unisex, "CREMA", 5_eur, 5));
        if (label.back() == first)
            other = label;
    }
    // That of no article.
    QString nobody;
    // Counts down from the highest number, far from the codes of the articles added here.
    for (int number = 999'999; nobody.isEmpty(); --number) {
        const QString label = eanDigits(strToEan8(QString::asprintf("7%06d", number)).text);
        if (label.back() == first)
            nobody = label;
    }
    // A long label that differs from the boots' in its twelfth digit.
    QString longer;
    // The twelfth digit weighs 3 in the check sum of an EAN-13, so the ten digits tried give ten
    // different check digits, and just one of them is the digit wanted.
    for (int digit = 0; digit < 10 && longer.isEmpty(); ++digit) {
        const QString label =
            eanDigits(strToEan13(barcode(boots, "38").left(11) + QString::number(digit)).text);
        if (label.back() == first)
            longer = label;
    }
    ASSERT_FALSE(other.isEmpty());
    ASSERT_FALSE(longer.isEmpty());
    int sold = 0;
    for (const QString& completed : {other, nobody, longer}) {
        // The label without its check digit. If the scan's first digit were added to it, the till
        // would read a complete code and the rest of the scan would be left over.
        const QString left = completed.chopped(1);
        SCOPED_TRACE(left.toStdString());
        user.type(left);
        ASSERT_EQ(user.reads(CommandBox), left);
        scanBelt();
        EXPECT_FALSE(user.message());
        EXPECT_THAT(user.rows(), ElementsAre(HasText(QString("%1 | CINTURON").arg(++sold))));
        EXPECT_EQ(user.reads(CommandBox), "");
        // Reached only after a failure above: a message left open would take the keys of the next
        // round.
        if (user.message())
            user.acknowledge();
    }
}

TEST_F(SaleLines, AScanWhileTypingASearchLeavesTheFocusInTheSearch)
{
    user.press("COMPLEMENT.");
    user.press("DESCRIPCION");
    user.type("bu");
    ASSERT_EQ(user.focus(), SearchBox);
    // The scan comes in the middle of a word. Its digits must stay out of the search, and the
    // letters before and after it must still join up to BUF.
    scanBelt();
    EXPECT_THAT(user.rows("Líneas"), ElementsAre(HasText("1 | CINTURON")));
    EXPECT_EQ(user.focus(), SearchBox);
    user.type("f");
    EXPECT_EQ(user.reads(SearchBox), "BUF");
    EXPECT_EQ(user.reads(CommandBox), "");
}

TEST_F(SaleLines, TheEnterOfACodeTypedByHandLeavesTheSoldOutQuestionUpForASecond)
{
    const Article scarf = addArticle(Kind::Complementos, Gender::Unisex, "PAÑUELO", 15_eur, 0);
    const QString code = eanDigits(strToEan8(QString::asprintf("7%06d", scarf.key.code.value())).text);
    int lines = 0;
    // The longest delay at which an Enter still counts as the end of the typed code, and one
    // millisecond more.
    for (const Timeout after : {scan_keys::TypedEnterGap, scan_keys::TypedEnterGap + 1ms}) {
        SCOPED_TRACE(after.count());
        user.type(code, 150ms);
        const std::optional<Message> asked = user.message();
        // Without a preset answer an Enter could do nothing, and the test would prove nothing.
        ASSERT_TRUE(asked && asked->preset);
        // Later, the Enter answers the question, as its preset.
        user.key(Qt::Key_Return, after);
        if (after <= scan_keys::TypedEnterGap) {
            ASSERT_EQ(user.message(), asked);
            user.answer(Answer::No);
        } else {
            ASSERT_FALSE(user.message());
            // The preset answer is to add the article, so the late Enter brings one line.
            ++lines;
        }
        EXPECT_THAT(user.rows(), SizeIs(lines));
    }
}

TEST_F(SaleLines, TheEnterThatEndsACodeTypedByHandLeavesTheSoldOutQuestionToALaterOne)
{
    const Article scarf = addArticle(Kind::Complementos, Gender::Unisex, "PAÑUELO", 15_eur, 0);
    // The short label of an accessory.
    const QString code = eanDigits(strToEan8(QString::asprintf("7%06d", scarf.key.code.value())).text);
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        // The box reads the code at its last digit and asks; the Enter that ends it follows.
        user.type(code, 150ms);
        const std::optional<Message> asked = user.message();
        ASSERT_TRUE(asked && asked->preset);
        // This Enter belongs to the code, not to the question, and so must be swallowed.
        user.key(Qt::Key_Return);
        ASSERT_EQ(user.message(), asked);
        // Long enough for the next Enter to count as the answer of a person who has read the
        // question.
        user.wait(1s);
        if (answer == Answer::Yes)
            user.key(Qt::Key_Return);
        else
            user.answer(Answer::No);
        ASSERT_FALSE(user.message());
        EXPECT_THAT(user.rows(), SizeIs(answer == Answer::Yes ? 1 : 0));
    }
    EXPECT_THAT(user.rows(), ElementsAre(HasText("1 | PAÑUELO")));
    EXPECT_EQ(user.reads(CommandBox), "");
}

TEST_F(SaleLines, AScanIsReadWholeWhateverWasLeftInTheCommandBox)
{
    // R on an empty sale does nothing and stays; so does a code typed by hand and not finished.
    for (const QString& left : {QString("r"), QString("7000")}) {
        SCOPED_TRACE(left.toStdString());
        user.type(left);
        EXPECT_EQ(user.reads(CommandBox), left.toUpper());
        scanBelt();
        scanBelt();
        EXPECT_EQ(user.reads(CommandBox), "");
    }
    // Two leftovers and two scans after each make four belts on one line; a first scan spoiled by
    // the leftover would leave fewer.
    EXPECT_THAT(user.rows(), ElementsAre(HasText("4 | CINTURON")));
}

TEST_F(SaleLines, AScanNeverAnswersTheSoldOutQuestion)
{
    const Article sandal = addArticle(Kind::Calzado, Gender::Senora, "SANDALIA", 30_eur, 0);
    user.scan(barcode(sandal, "38"));
    const std::optional<Message> asked = user.message();
    ASSERT_TRUE(asked && asked->preset);
    // Lets the question stand for a while, so that the scan is refused for being a scan and not
    // for coming too soon.
    user.wait(1s);
    scanBelt();
    EXPECT_EQ(user.message(), asked);
    EXPECT_TRUE(dynamic_cast<MessageBox*>(user.window())->isKeepingScanOut());
    user.answer(Answer::No);
    // Unlike a scan at a warning, one at a question is dropped: after the No there is neither the
    // sandal nor the belt.
    EXPECT_THAT(user.rows(), IsEmpty());
    EXPECT_EQ(user.reads(CommandBox), "");
    EXPECT_EQ(user.focus(), CommandBox);
}

TEST_F(SaleLines, TheEnterOfTheScanThatRaisedAMessageAnswersNothingHoweverLateItIsRead)
{
    const Article sandal = addArticle(Kind::Calzado, Gender::Senora, "SANDALIA", 30_eur, 0);
    store.update("CONTENEDOR", {{"EXISTEN", 5}});
    const std::pair<QString, Message> scans[] = {
        {barcode(sandal, "38"),
         question(
             "EL PRODUCTO SELECCIONADO CON EL NUMERO (38) TIENE AGOTADAS LAS EXISTENCIAS, DESEA AÑADIRLO "
             "IGUALMETE?")},
        {barcode(belt), exclamation("EL PRODUCTO SELECCIONADO TIENE EXISTENCIAS MINIMAS =5", 2500ms)},
    };
    int lines = 0;
    for (const auto& [code, raised] : scans) {
        SCOPED_TRACE(raised.text.toStdString());
        // Far longer than a person takes to answer, by the program's clock.
        user.scan(code, 1s);
        EXPECT_EQ(user.message(), raised);
        // A person's Enter answers it.
        user.key(Qt::Key_Return);
        EXPECT_FALSE(user.message());
        // The person's Enter adds the sandal by answering the question; at the warning it only
        // closes it, the belt being in the sale already.
        EXPECT_THAT(user.rows(), SizeIs(++lines));
    }
    EXPECT_THAT(user.rows(), ElementsAre(HasText("1 | SANDALIA"), HasText("1 | CINTURON")));
}

TEST_F(SaleLines, DiscountIsTypedEitherWayWithinItsLimits)
{
    scanBelt();
    user.clickRow(0);
    user.type("u150");
    EXPECT_EQ(user.acknowledge(), exclamation("El % Descuento no puede superar el 100%"));
    // The refused 150 is gone from the box, so the 10 stands alone: 10 % of 20,00 is 2,00.
    user.type("10");
    EXPECT_EQ(user.reads("Descuento € :"), "2,00 €");
    user.fill("Descuento € :", "20,01");
    EXPECT_EQ(user.acknowledge(), exclamation("El Descuento no puede superar el Total"));
    // An amount above the price is not cut down to it but taken out altogether, which leaves the
    // price whole.
    EXPECT_EQ(user.reads("Precio final :"), "20,00 €");
    // Typed without choosing a box, since the euro box keeps the focus after the refusal: 5,00 of
    // 20,00 is 25 %.
    user.type("5");
    EXPECT_EQ(user.reads("Descuento % :"), "25,00");
    user.type("au");
    EXPECT_EQ(user.reads("Precio final :"), "15,00 €");
}

TEST_F(SaleLines, SaleDiscountInEurosIgnoresRemovedLinesAndComesToTheNearestPercentage)
{
    const Article coat = addArticle(Kind::Complementos, Gender::Senora, "ESTOLA", 900_eur);
    scanBelt();
    user.scan(barcode(coat));
    user.clickRow(0);
    // Removes the belt and then opens the discount of the whole sale, which must count the coat
    // alone.
    user.type("as");
    EXPECT_EQ(user.reads("Precio :"), "900,00 €");
    user.fill("Descuento € :", "100");
    // 100 / 900 is 11,11 % in the two decimals a rate can have, and 900,00 less 11,11 % is 800,01:
    // the typed amount is missed by a cent.
    EXPECT_EQ(user.reads("Descuento % :"), "11,11");
    EXPECT_EQ(user.reads("Precio final :"), "800,01 €");
    user.press("ACEPTAR");
    EXPECT_EQ(user.reads("TOTAL :"), "800,01 €");
    EXPECT_EQ(lineButtons(), "");
}

TEST_F(SaleLines, SaleDiscountShowsTheTotalThatTheSaleKeeps)
{
    // Each line's unit price is discounted and rounded by itself, so the net is seldom the price less its
    // share, and an amount can come to a cent or two more or less than was typed.
    const struct {
        /// The price and the units of each line.
        std::vector<std::pair<Money, int>> lines;
        QString box;
        QString typed;
        QString rate;
        QString net;
    } cases[] = {
        {{{180.85_eur, 1}, {130.90_eur, 1}, {117.40_eur, 1}}, "Descuento € :", "29,15", "6,79", "400,01 €"},
        {{{19.95_eur, 1}, {19.95_eur, 1}, {19.95_eur, 1}}, "Descuento % :", "15", "15", "50,88 €"},
        // Many rates come to 18,00 €: the one typed is shown.
        {{{20_eur, 1}}, "Descuento € :", "2", "10,00", "18,00 €"},
        // Between 22,58 € and 22,60 € the customer is given the cent less off.
        {{{10.05_eur, 2}, {5_eur, 1}}, "Descuento € :", "2,51", "10,00", "22,60 €"},
        {{{49.99_eur, 1}}, "Descuento € :", "49,99", "100,00", "0,00 €"},
    };
    int number = 0;
    for (const auto& [lines, box, typed, rate, net] : cases) {
        for (const auto& [price, units] : lines) {
            const Article article = addArticle(Kind::Complementos, Gender::Unisex, "PIEZA", price);
            for (int unit = 0; unit < units; ++unit)
                user.scan(barcode(article));
        }
        user.type("s");
        user.fill(box, typed);
        EXPECT_EQ(user.reads("Descuento % :"), rate) << typed.toStdString();
        EXPECT_EQ(user.reads("Precio final :"), net) << typed.toStdString();
        user.press("ACEPTAR");
        EXPECT_EQ(user.reads("TOTAL :"), net);
        pay();
        // The screen, the total of the sale and the stored sale must agree to the cent, or the
        // customer would pay something other than what was shown.
        EXPECT_EQ(stored(++number).total().toString(), net);
    }
}

TEST_F(SaleLines, ReturnedLineRulesOutTheSaleDiscountForThatSaleOnly)
{
    scanBoots();
    scanBelt();
    user.clickRow(1);
    user.type("l");
    EXPECT_FALSE(user.isEnabled("DESCUENTO TICKET"));
    scanBelt();
    // The new belt gets a line of its own and is not counted on the returned one.
    EXPECT_THAT(user.rows(), SizeIs(3));
    pay();
    // One belt came back and one was sold, which leaves the five from the start.
    EXPECT_EQ(stock(belt), 5);
    scanBelt();
    EXPECT_TRUE(user.isEnabled("DESCUENTO TICKET"));
}

TEST(Till, ReturnMarkerGoesWithTheSaleThatSetIt)
{
    const Line belt{.precio = 20_eur, .prefin = 20_eur};
    Till till(Till::Counter);
    till.nuevo(QDateTime(QDate(2026, 3, 5), QTime(10, 0)), {belt, belt});
    till.select(0);
    till.returnLine();
    // One returned line is enough to rule out the discount, although the other one could take it.
    EXPECT_FALSE(till.offer().descuento);

    Sale parked{.number = SaleNumber(1), .lines = {belt}};
    parked.calculos();
    // The same Till goes on with another sale. Whatever it noted about the return must not outlive
    // the sale it replaces.
    till.load(parked);
    till.calculos();
    EXPECT_TRUE(till.offer().descuento);
}

TEST(SaleDiscount, AnAmountComesToTheNearestNetOfAnyRate)
{
    const auto line = [](Money price, int units) {
        return Line{.cant = units, .precio = price, .prefin = price};
    };
    const Lines sales[] = {{line(180.85_eur, 1), line(130.90_eur, 1), line(117.40_eur, 1)},
                           {line(10.05_eur, 2), line(5_eur, 1)},
                           {line(0.05_eur, 3), line(1299.99_eur, 1)}};
    // Checks the result against a plain search through all rates. The sales mix prices and units
    // because rounding each unit makes the nets jump: the line of three moves by three cents at a
    // time.
    for (const Lines& lines : sales) {
        const SaleDiscount discount(lines);
        // The net for each rate in hundredths of a percent, indexed by that rate. Computed once
        // per sale, as each amount below goes through all of them.
        std::vector<Money> nets;
        for (qint64 rate = 0; rate <= Percent::Whole; ++rate)
            nets.push_back(discount.at(Percent::fromHundredths(rate)).net);
        for (Money amount; amount <= discount.price(); amount += 0.37_eur) {
            // Of two nets equally near, the higher; of the rates that come to it, the nearest to the share.
            const Money wanted = discount.price() - amount;
            const auto better = [wanted](Money net, Money than) {
                const Money off = (net - wanted).abs();
                const Money thanOff = (than - wanted).abs();
                return off < thanOff || (off == thanOff && net > than);
            };
            // The rate that the amount would be with no rounding of lines: 29,15 of 429,15 gives
            // 679, that is 6,79 %.
            const qint64 share = roundedQuotient(amount.cents() * Percent::Whole, discount.price().cents());
            qint64 best = 0;
            for (qint64 rate = 0; rate <= Percent::Whole; ++rate) {
                // Going upwards with strict comparisons, the lower rate stays when two are equally
                // near the share.
                const Money net = nets[size_t(rate)];
                if (better(net, nets[size_t(best)])
                    || (net == nets[size_t(best)] && qAbs(rate - share) < qAbs(best - share)))
                    best = rate;
            }
            ASSERT_EQ(discount.off(amount),
                      (Discount{Percent::fromHundredths(best), discount.price() - nets[size_t(best)],
                                nets[size_t(best)]}))
                << amount.toString().toStdString();
        }
    }
}

TEST(SaleDiscount, NothingComesOffWhatItDoesNotReach)
{
    const Line paid{.precio = 20_eur, .prefin = 20_eur, .pago = true};
    const SaleDiscount discount({paid, Line{.precio = 5_eur, .prefin = 5_eur}.mirrored(1, {})});
    // Lines already paid and returned lines are left out of the price to discount, and here there
    // are no others.
    EXPECT_EQ(discount.price(), Money());
    // With a price of zero the share of an amount cannot be divided out, so the result has to be
    // an empty discount.
    EXPECT_EQ(discount.off({}), (Discount{}));
    // The rate asked for is kept even though nothing comes off.
    EXPECT_EQ(discount.at(50_pct), (Discount{50_pct, {}, {}}));
}

TEST_F(SaleLines, PostedLineTurnedAndRemovedLeavesTheStockRight)
{
    scanBoots();
    scanBelt();
    park();
    // The stock of 3 went down to 2 when the sale was parked. Turned into a return the boots stand
    // at 3 + 1 = 4, turned back at 2, and turned and removed they no longer count, which gives 3.
    // Each change must first undo what the stored line did to the stock.
    for (const auto& [letters, units] : {std::pair{"l", 4}, {"l", 2}, {"la", 3}}) {
        find(1);
        user.clickRow(0);
        EXPECT_EQ(lineButtons(), "LAUM");
        user.type(letters);
        park();
        EXPECT_EQ(stock(boots, "38"), units) << letters;
    }
}

TEST_F(SaleLines, PickedLineIsScrolledIntoView)
{
    // Enough free lines to push a new one out of view, which the check that the bar has moved
    // relies on.
    user.type(QString(30, u'n'));
    user.type("odcin");
    user.clickRow("CINTURON", "Productos");
    EXPECT_EQ(user.reads("TOTAL :"), "20,00 €");
    EXPECT_EQ(user.focus(), CommandBox);
    const QScrollBar* bar = user.grid()->verticalScrollBar();
    EXPECT_GT(bar->value(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(SaleLines, NothingMovesAndTheLinesKeepEightRowsInTheSmallestWindow)
{
    addEmployee("ANA");
    // Comes before the steps, since a change of the window's size moves things by itself.
    user.resize(theme::SmallestWindow);
    PlaceKeeper places(user);
    const Step steps[] = {
        {"a new sale", [] {}},
        {"a scan", [this] { scanBoots(); }},
        {"CALZADO", [this] { user.press("CALZADO"); }},
        {"DESCRIPCION", [this] { user.press("DESCRIPCION"); }},
        {"a search",
         [this] {
             user.type("bot");
             EXPECT_TRUE(user.isShown(SearchBox));
         }},
        {"a row", [this] { user.clickRow("BOTIN", "Productos"); }},
        {"a size", [this] { user.choose("NUMERO :", "39"); }},
        {"an accessory", [this] { user.type("odcin"); }},
        {"its row", [this] { user.clickRow("CINTURON", "Productos"); }},
        {"a free line", [this] { user.type("n"); }},
        {"a selected line", [this] { user.clickRow(0, "Líneas"); }},
        {"a return", [this] { user.type("l"); }},
        {"a line removed", [this] { user.clickRow(1, "Líneas"), user.type("a"); }},
        {"EMPLEADO", [this] { user.press("EMPLEADO"); }},
        {"a salesperson", [this] { user.press("ANA"); }},
        {"a discount", [this] { discount(2, "10"); }},
        {"collected", [this] { pay(); }},
        {"the sale found again", [this] { find(1); }},
    };
    // ANA and ADMIN stand over the lines, which keep their eight rows all the same.
    places.walk(steps, "Líneas");
    // The removed line is gone from the stored sale. The returned boots outweigh the discounted
    // belt, so paying added a voucher line.
    EXPECT_THAT(user.rows("Líneas"),
                ElementsAre(HasText("-79,95 €"), HasText("CINTURON"), HasText("VARIOS"), HasText("VALE")));
}

TEST_F(SaleLines, TheSearchTakesTheObservationsRoomAndLeavesTheLinesEightRows)
{
    addArticle(Kind::Calzado, Gender::Caballero, "BOTA", 60_eur);
    // More lines than the eight rows that must stay visible, so that a list squeezed by the search
    // would show fewer of them.
    user.type(QString(12, u'n'));
    user.fill("Observaciones de la Venta :", "ENVOLVER");
    const auto rowHeight = [this](const QString& list) {
        return user.grid(list)->verticalHeader()->defaultSectionSize();
    };
    user.press("CALZADO");
    // In the smallest window the lines get lower to keep eight rows; in a larger one the results get the
    // rest.
    for (const auto& [window, lowered, results] :
         {std::tuple{theme::SmallestWindow, true, 2}, {QSize(1440, 900), false, 3}}) {
        SCOPED_TRACE(window.height());
        user.resize(window);
        searchBeside("Líneas", results);
        EXPECT_EQ(rowHeight("Líneas") < theme::TouchSize, lowered);
        EXPECT_GE(rowHeight("Líneas"), Grid::LowestRow);
        EXPECT_FALSE(user.isShown("Observaciones de la Venta :"));

        user.choose("GENERO :", "CABALLERO");
        // The list now holds the man's boot alone, and the choice has given the focus back to the
        // search.
        EXPECT_THAT(user.rows("Productos"), ElementsAre(HasText("BOTA")));
        EXPECT_EQ(user.focus(), SearchBox);
        user.clickRow("BOTA", "Productos");
        user.choose("NUMERO :", "40");
        // Picking the size ends the search: the lines get their full height back and the
        // observations return with their text, which was hidden and not cleared.
        EXPECT_EQ(rowHeight("Líneas"), theme::TouchSize);
        EXPECT_EQ(user.reads("Observaciones de la Venta :"), "ENVOLVER");
    }
    // One boot from each window, counted on the same line.
    EXPECT_THAT(user.rows("Líneas"), Contains(HasText("2 | BOTA | 40")));
}

} // namespace tarvelo
