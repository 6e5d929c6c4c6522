/*
 * Checks that saving and deleting the lines of sales and transfers moves the stock of their
 * articles by the right amount, once, and not at all when the store fails. The first tests pin
 * single rules, mostly on one pair of boots that starts with 10 units in the size used. A random
 * run then adds, edits, refunds and deletes lines from two store connections while some steps hit
 * a broken table. It keeps its own books, whose lines change only after the store call has
 * returned, and after each step it compares the stock and the stored lines with them.
 */
#include "data/settings.h"
#include "stock/line_store.h"
#include "support/fixtures.h"

#include <random>

namespace tarvelo {
namespace {

class Stock : public StoreTest {
protected:
    QString label(const Article& article, int slot)
    {
        // Articles without sizes carry four dashes as their label; for the others the slot counts
        // from 0.
        return article.stock.empty() ? "----" : sizeLabels(store, article.key.kind, article.genero).at(slot);
    }
    Line lineOf(const Article& article, int units, Money price = 30_eur, int slot = 2)
    {
        return {.article = article.key, .numtalla = label(article, slot), .cant = units, .precio = price};
    }

    const Article boots = addArticle(Kind::Calzado, Gender::Senora, "BOTA", 30_eur, 10);
    const QString size = label(boots, 2);
    const SaleNumber sale{1};
};

TEST_F(Stock, TheLastSlotOfEveryTableMovesWithTheTotalAndMayGoBelowZero)
{
    for (const Kind kind : AllKinds) {
        for (const Gender gender : gendersOf(kind)) {
            Article expected = addArticle(kind, gender, "ARTICULO", 30_eur);
            const SizeModel& sizes = expected.sizes();
            if (sizes.hasSizes()) {
                // Slot columns count from A1, so the last is A plus the slot count. Its label gets
                // a trailing blank, and the calls below use other blanks, which must not matter.
                store.update(sizes.table(), {{"A" + QString::number(sizes.slotCount()), "FIN "}});
                expected.stock.back() -= 5;
            }
            // stockr() takes 7 out and stocks() puts 2 back, which makes -5; an article without
            // sizes moves in its total alone.
            expected.esist -= 5;
            EXPECT_TRUE(stockr(store, expected.key, " FIN ", 7));
            EXPECT_TRUE(stocks(store, expected.key, "FIN", 2));
            EXPECT_EQ(readArticle(store, expected.key), expected);
        }
    }
}

TEST_F(Stock, ARepeatedLabelTakesTheLowestSlotAndAnUnknownOneOnlyTheTotal)
{
    // Slot 2 is column A3, so the label now stands in A3 and A7 and the lower one must win.
    store.update(boots.sizes().table(), {{"A7", size}});
    Article expected = boots;
    stocks(store, boots.key, size, 1);
    stocks(store, boots.key, "XXL", 4);
    expected.stock[2] += 1;
    expected.esist += 5;
    EXPECT_EQ(readArticle(store, boots.key), expected);

    store.execute("UPDATE ZAPATOS SET DELETED = 1");
    EXPECT_FALSE(stocks(store, boots.key, size, 1));
    EXPECT_FALSE(conceptos(store, sale, {lineOf(boots, 1), Line{}}));
}

// The expected change is the new effect minus the stored one: 2 sold count -2, so raising them to
// 5 gives -5 + 2 = -3, and turning them into a return gives 2 + 2 = 4. A removed line has no
// effect, whatever else was edited, so it gives back the 2 that were stored.
TEST_F(Stock, AnEditedLineMovesItsEffectNowLessItsStoredEffect)
{
    // At no price, only the stored direction tells a return from a sale.
    const Line sold = lineOf(boots, 2, 0_eur);
    Line returned = sold;
    returned.devolver();
    const std::tuple<const char*, Line, std::function<void(Line&)>, int> cases[] = {
        {"unchanged", sold, [](Line&) {}, 0},
        {"raised", sold, [](Line& line) { line.cant = 5; }, -3},
        {"returned", sold, &Line::devolver, 4},
        {"returned and turned back", sold, [](Line& line) { line.devolver(), line.devolver(); }, 0},
        {"returned and removed", sold, [](Line& line) { line.devolver(), line.removed = true; }, 2},
        {"lowered and removed", sold, [](Line& line) { line.cant = 1, line.removed = true; }, 2},
        {"return raised", returned, [](Line& line) { line.cant = 3; }, 1},
        {"return turned back", returned, &Line::devolver, -4},
        {"return removed", returned, [](Line& line) { line.removed = true; }, -2},
    };
    int number = 0;
    for (const auto& [name, first, edit, change] : cases) {
        const SaleNumber document(++number);
        conceptos(store, document, {first});
        // Taken after the first save, so that only the edit is measured.
        const int before = stock(boots, size);
        Lines lines = readLines(store, document);
        edit(lines[0]);
        EXPECT_EQ(conceptos(store, document, lines), change != 0) << name;
        EXPECT_EQ(stock(boots, size) - before, change) << name;
    }
}

TEST_F(Stock, LinesAreReadAsTheyWereStored)
{
    Line sold = lineOf(boots, 2, 27_eur);
    sold.key = LineKey(1);
    sold.fecha = desktop.today();
    sold.codFisic = "A-17";
    sold.descrip = "BOTA";
    sold.coste = 11_eur;
    // The copy is made here because the fields set on sold after it are expected back from the
    // sale alone.
    Line sent = sold;
    sent.tienda = "CENTRO";
    sold.prefin = 30_eur;
    sold.dto = 10_pct;
    sold.tipPago = "TARJETA";
    sold.pago = true;

    conceptos(store, sale, {sold, {.removed = true}});
    conceptos(store, TransferNumber(1), {sent});
    EXPECT_THAT(readLines(store, sale), ElementsAre(sold));
    EXPECT_THAT(readLines(store, TransferNumber(1)), ElementsAre(sent));
}

TEST_F(Stock, AFailedSaveOrDeletionChangesNothingAndCanBeRepeated)
{
    const Article belt = addArticle(Kind::Complementos, Gender::Unisex, "CINTURON", 9_eur);
    const Lines lines{lineOf(boots, 2), lineOf(belt, 1)};
    breakTable("COMPLEMENTOS", "UPDATE");
    // The boots can be posted and the belt cannot, so the whole save has to be undone, boots
    // included.
    EXPECT_THROW(conceptos(store, sale, lines), StockError);
    EXPECT_THAT(readLines(store, sale), IsEmpty());
    EXPECT_EQ(stock(boots, size), 10);

    mendTables();
    conceptos(store, sale, lines);
    breakTable("CONCEPTOS", "UPDATE");
    EXPECT_THROW(deleteLines(store, sale), StoreError);
    EXPECT_EQ(stock(boots, size), 8);

    mendTables();
    EXPECT_TRUE(deleteLines(store, sale));
    EXPECT_FALSE(deleteLines(store, sale));
    EXPECT_EQ(stock(boots, size), 10);
}

TEST_F(Stock, TwoWorkstationsSavingTheSameEditPostItOnce)
{
    conceptos(store, sale, {lineOf(boots, 1), lineOf(boots, 2)});
    Lines lines = readLines(store, sale);
    lines[0].cant = 4;
    lines[1].removed = true;
    Store other(installation);
    EXPECT_TRUE(conceptos(other, sale, lines));
    // The first save takes the stock from 7 to 6. This one must compare with the lines as they are
    // stored by now, for posting the same change of -1 again would give 5.
    EXPECT_FALSE(conceptos(store, sale, lines));
    EXPECT_EQ(stock(boots, size), 6);
}

/// Keeps its own account of every document, and never looks at what the store says was posted.
/// TARVELO_RANDOM_STEPS and TARVELO_RANDOM_SEED make the run longer or another one.
class RandomRun : public Stock {
protected:
    struct Entry {
        size_t article;
        int slot;
        int units;
        // -1 takes units out, 1 brings them back as a return.
        int direction;
    };
    using Entries = std::vector<Entry>;

    // Gives 0 to limit - 1. A limit of 0 would divide by zero, so callers that pass the size of a
    // list must see that it is not empty.
    int below(size_t limit) { return int(random() % limit); }

    void addLine(Lines& lines, Entries& entries)
    {
        const size_t index = size_t(below(articles.size()));
        const int slot = articles[index].stock.empty() ? 0 : below(3);
        const int units = 1 + below(4);
        lines.push_back(lineOf(articles[index], units, below(3) ? 30_eur : 0_eur, slot));
        entries.push_back({index, slot, units, -1});
    }

    void editLine(Lines& lines, Entries& entries)
    {
        const size_t index = size_t(below(lines.size()));
        Line& line = lines[index];
        const int edit = below(3);
        if (edit == 0) {
            line.cant = entries[index].units = below(6);
        } else if (edit == 1) {
            line.devolver();
            entries[index].direction *= -1;
        } else {
            // The entry stays, to keep both lists in step; a later edit in the same round may also
            // take the removal back.
            line.removed = !line.removed;
        }
    }

    void editAndSave(Store& workstation, DocumentNumber document)
    {
        Lines lines = readLines(workstation, document);
        // A copy, so that a save that throws leaves the account as it was.
        Entries entries = books[document];
        ASSERT_EQ(lines.size(), entries.size());
        for (int edits = 1 + below(5); edits > 0; --edits)
            lines.empty() || below(3) == 0 ? addLine(lines, entries) : editLine(lines, entries);
        conceptos(workstation, document, lines);

        books[document].clear();
        for (size_t index = 0; index < lines.size(); ++index) {
            if (!lines[index].removed)
                books[document].push_back(entries[index]);
        }
    }

    void takeBack(Store& workstation, DocumentNumber document, DocumentNumber refund)
    {
        Lines lines = readLines(workstation, document);
        for (Line& line : lines)
            line = line.mirrored(line.cant, desktop.today());
        conceptos(workstation, refund, lines);

        // When both numbers are the same document, act() has made sure that it is empty, so the
        // list does not grow while it is walked. Adding another key to the map leaves the list
        // being read in place.
        for (const Entry& entry : books[document])
            books[refund].push_back({entry.article, entry.slot, entry.units, -entry.direction});
    }

    void remove(Store& workstation, DocumentNumber document, Restock restock)
    {
        deleteLines(workstation, document, restock);
        // The units stay out of stock though the lines are gone, so they move to an account that
        // still counts in tally().
        if (restock == Restock::No)
            std::ranges::copy(books[document], std::back_inserter(books[notGivenBack]));
        books.erase(document);
    }

    static DocumentNumber documentOf(int number, bool isSale)
    {
        return isSale ? DocumentNumber(SaleNumber(number)) : TransferNumber(number);
    }

    void act()
    {
        // Only the first workstation's tables can be broken.
        Store& workstation = below(4) ? store : other;
        const DocumentNumber document = documentOf(1 + below(Documents), below(2));
        const DocumentNumber refund = SaleNumber(1 + below(Documents));
        // One draw in ten deletes, and another refunds if the refund's document is still empty;
        // the rest edit and save.
        const int action = below(10);
        if (action == 0)
            remove(workstation, document, below(4) ? Restock::Yes : Restock::No);
        else if (action == 1 && books[refund].empty())
            takeBack(workstation, document, refund);
        else
            editAndSave(workstation, document);
    }

    /// Every document holds the lines of its account, as they were when last saved.
    void expectBooksStored(int step)
    {
        for (int number = 1; number <= Documents; ++number) {
            for (const bool isSale : {true, false}) {
                const DocumentNumber document = documentOf(number, isSale);
                const auto account = books.find(document);
                const Entries entries = account == books.end() ? Entries() : account->second;
                const Lines lines = readLines(store, document);
                ASSERT_EQ(lines.size(), entries.size()) << "at step " << step;
                for (size_t index = 0; index < lines.size(); ++index) {
                    const Entry& entry = entries[index];
                    const Article& article = articles[entry.article];
                    EXPECT_EQ(lines[index].article, article.key) << "at step " << step;
                    EXPECT_EQ(lines[index].numtalla, label(article, entry.slot)) << "at step " << step;
                    EXPECT_EQ(lines[index].cant, entry.units) << "at step " << step;
                    ASSERT_EQ(lines[index].devuelta, entry.direction > 0) << "at step " << step;
                }
            }
        }
    }

    std::vector<Article> tally() const
    {
        std::vector<Article> expected = articles;
        for (const auto& [document, entries] : books) {
            for (const Entry& entry : entries) {
                Article& article = expected[entry.article];
                article.esist += entry.direction * entry.units;
                if (!article.stock.empty())
                    article.stock[size_t(entry.slot)] += entry.direction * entry.units;
            }
        }
        return expected;
    }

    const std::vector<Article> articles{boots, addArticle(Kind::Calzado, Gender::Nino, "DEPORTIVA", 20_eur),
                                        addArticle(Kind::Textil, Gender::Caballero, "CAMISA", 25_eur),
                                        addArticle(Kind::Complementos, Gender::Unisex, "GORRA", 9_eur)};
    static constexpr int Documents = 12;
    Store other{installation};
    std::map<DocumentNumber, Entries> books;
    // Outside the numbers 1 to Documents, so it never mixes with a document that the run uses.
    const SaleNumber notGivenBack{99};
    // All draws come from this one generator, so the same seed and number of steps repeat a run.
    std::mt19937 random{quint32(qEnvironmentVariable("TARVELO_RANDOM_SEED", "20240517").toUInt())};
};

TEST_F(RandomRun, StockAlwaysEqualsAnIndependentTally)
{
    int failures = 0;
    const int steps = qEnvironmentVariable("TARVELO_RANDOM_STEPS", "2000").toInt();
    for (int step = 0; step < steps; ++step) {
        const bool broken = below(20) == 0;
        if (broken) {
            const char* tables[] = {"ZAPATOS", "TEXTIL", "COMPLEMENTOS", "CONCEPTOS", "INVENTARIO"};
            breakTable(tables[below(std::size(tables))], below(3) ? "UPDATE" : "INSERT");
        }
        try {
            act();
        } catch (const StoreError&) {
            ASSERT_TRUE(broken);
            ++failures;
        }
        if (broken)
            mendTables();
        // Checked after failed steps too: neither the stock nor the books may have moved by then.
        for (const Article& expected : tally())
            ASSERT_EQ(readArticle(store, expected.key), expected) << "at step " << step;
        expectBooksStored(step);
    }
    // Without one failure the run would not have tested that a save is undone.
    EXPECT_GT(failures, 0);
}

} // namespace
} // namespace tarvelo
