#include "core/ean.h"
#include "data/accounts.h"
#include "programas/wiring.h"
#include "sample/sample.h"
#include "shell/frmprincipal.h"
#include "shop/stock_tally.h"
#include "support/fixtures.h"
#include "ui/grid.h"

#include <QHeaderView>

namespace tarvelo {
namespace {

/// Someone who presses, types and scans at random all over the sample shop.
/// TARVELO_RANDOM_STEPS and TARVELO_RANDOM_SEED make the run longer or another one.
class RandomInput : public testing::Test {
protected:
    static Installation sampleIn(const QTemporaryDir& folder, QDate today)
    {
        Installation installation(folder.filePath("tienda"));
        makeSampleShop(installation, "ADMIN", today);
        return installation;
    }

    template <class Items>
    auto any(const Items& items)
    {
        return *std::next(std::begin(items), random.bounded(int(std::size(items))));
    }

    bool chance(int percent) { return random.bounded(100) < percent; }

    /// Starts afresh somewhere, so that every screen gets its turn.
    void goAnywhere()
    {
        using enum Destination;
        user.closeAll();
        store.update("CONTENEDOR",
                     {{"TICKETS", "TICKETS"}, {"ETIQUETAS", "ETIQUETAS"}, {"LISTADOS", "LISTADOS"}});
        desktop.printed.clear();
        desktop.printersFail = chance(5);
        const Destination destination =
            chance(50) ? any(std::array{Venta, Venta, Venta, Compra, Traspasos, Calzado, Textil})
                       : Destination(random.bounded(int(AcercaDe) + 1));
        user.open([this] { window.show(); });
        user.open([this, destination] { window.navigator().open(destination, &window); });
    }

    void act()
    {
        if (QApplication::activePopupWidget()) {
            user.key(chance(50) ? Qt::Key_Escape : Qt::Key_Return);
        } else if (const std::optional<Message> message = user.message()) {
            EXPECT_THAT(message->text, AllOf(Not(HasText("inesperado")), Not(HasText("La base de datos")),
                                             Not(HasText("El informe"))));
            message->preset ? user.answer(chance(70) ? Answer::Yes : Answer::No) : user.acknowledge();
        } else if (const int kind = random.bounded(100); kind < 62) {
            clickSomething();
        } else if (kind < 76) {
            type(randomBarcode() + (chance(70) ? "\r" : ""));
        } else if (kind < 90) {
            type(any(QStringList{"'",           "\"",
                                 "%",           "_",
                                 "Ñ",           "ñu",
                                 "1",           "2",
                                 "0",           "-3",
                                 "12,5",        "9999999",
                                 "B",           "C",
                                 "G",           "R",
                                 " ",           "'; DROP TABLE FACTURA; --",
                                 "01012026",    "05032026",
                                 "<b>{TOTAL}&", QString(60, 'W')}));
        } else if (kind < 96) {
            user.key(any(std::array{Qt::Key_Tab, Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Down, Qt::Key_Up,
                                    Qt::Key_Space, Qt::Key_Delete, Qt::Key_Escape}));
        } else {
            user.key(Qt::Key('A' + random.bounded(26)), Qt::AltModifier);
        }
    }

    /// Goes on typing into whatever the first characters open.
    void type(const QString& text)
    {
        for (const QChar character : text) {
            if (!user.window())
                return;
            if (user.message() || character == '\r')
                user.key(character == '\r' ? Qt::Key_Return : Qt::Key_0);
            else
                user.type(character);
        }
    }

    QString randomBarcode()
    {
        const int code = random.bounded(1, 8);
        const int size = chance(85) ? any(std::array{36, 38, 40, 42}) : random.bounded(100);
        return eanDigits(
            chance(75) ? strToEan13(QString::asprintf("%d%06d01%02d", any(std::array{11, 12, 13, 14, 84}),
                                                      code, size))
                             .text
                       : strToEan8(QString::asprintf("%d%04d%02d", random.bounded(5, 8), code, size)).text);
    }

    void clickSomething()
    {
        QList<QWidget*> controls = user.window()->findChildren<QWidget*>();
        const bool anyBox = chance(25);
        const bool mayLeave = chance(20);
        controls.removeIf([&](QWidget* widget) {
            const bool wanted = anyBox ? widget->inherits("QLineEdit") || widget->inherits("QPlainTextEdit")
                                       : widget->inherits("QAbstractButton") || widget->inherits("QComboBox")
                                             || widget->inherits("QTableView");
            const bool leaves =
                widget->accessibleName() == "VOLVER" || widget->accessibleName() == "CANCELAR";
            return !wanted || !widget->isVisible() || !widget->isEnabled()
                   || widget->window() != user.window() || (leaves && !mayLeave);
        });
        if (controls.isEmpty())
            return;
        QWidget* control = any(controls);
        if (auto* list = qobject_cast<QComboBox*>(control)) {
            if (list->count() > 0)
                user.choose(list, random.bounded(list->count()));
        } else if (auto* table = qobject_cast<QTableView*>(control)) {
            const int height = qMin(table->viewport()->height(), table->verticalHeader()->length() + 10);
            user.click(table->viewport(),
                       {random.bounded(table->viewport()->width()), random.bounded(height)},
                       chance(30) ? 2 : 1);
        } else {
            user.click(control, control->rect().center());
        }
    }

    /// Whether the user is where stock is typed, relabelled, or left alone by a deletion on purpose.
    bool mayChangeStock() const
    {
        static const QStringList Screens{"frmzapatos", "frmtextil", "frmcomplementos", "frmlimpiar",
                                         "frmnum",     "frmtal",    "frmtickets"};
        for (const QWidget* screen = user.window(); screen; screen = screen->parentWidget()) {
            if (Screens.contains(screen->objectName()))
                return true;
        }
        return false;
    }

    QTemporaryDir folder;
    FakeDesktop desktop;
    Store store{sampleIn(folder, desktop.today())};
    Context context{store, desktop, logIn(store, "ADMIN", "ADMIN").value()};
    FrmPrincipal window{context, wireScreens(context), SetupMode::Normal};
    Driver user;
    QRandomGenerator random{quint32(qEnvironmentVariableIntValue("TARVELO_RANDOM_SEED"))};
};

} // namespace

TEST_F(RandomInput, NeverCrashesAndNeverLosesAUnit)
{
    const int steps = qEnvironmentVariable("TARVELO_RANDOM_STEPS", "2000").toInt();
    StockTally expected = stockBeforeDocuments(store);
    qint64 changes = 0;
    QSet<QString> visited;
    for (int step = 0; step < steps && !HasFailure(); ++step) {
        if (!user.window() || user.screen() == "frmprincipal" || step % 120 == 0)
            goAnywhere();
        SCOPED_TRACE(QString("step %1 on %2").arg(step).arg(user.screen()).toStdString());
        visited << user.screen();
        const bool mayChange = mayChangeStock();
        act();
        ASSERT_FALSE(store.inTransaction());
        if (const qint64 now = store.number("SELECT total_changes()"); now != std::exchange(changes, now)) {
            const StockTally tally = stockBeforeDocuments(store);
            if (mayChange || mayChangeStock())
                expected = tally;
            for (const auto& [name, units] : tally)
                EXPECT_EQ(units, expected[name]) << name.toStdString();
        }
    }
    EXPECT_EQ(store.text("PRAGMA integrity_check"), "ok");
    std::cout << steps << " steps on " << visited.size() << " screens\n";
}

} // namespace tarvelo
