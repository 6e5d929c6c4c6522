#include "support/fixtures.h"
#include "ui/calendario.h"
#include "ui/choice_panel.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/press_guard.h"
#include "ui/scan_keys.h"
#include "ui/store_wait.h"
#include "ui/theme.h"

#include <QAbstractItemView>
#include <QScreen>

namespace tarvelo {
namespace {

class Form : public Screen {
public:
    explicit Form(Context& context)
        : Screen(nullptr, "form", "PRUEBA", Full), date(new DateField(context, "ELEGIR"))
    {
        list->setRows({"UNO", "DOS"});
        on(list, &Grid::chosen, [this](int index) { log << list->at(index); });
        on(name, &QLineEdit::textEdited, [this](const QString& text) {
            if (text == "12345678")
                log << (confirm(this, "¿Seguro?") ? "yes" : "no");
        });
        setBody(vbox({evenRow({field("Nombre", name), field("Unidades", units), field("Precio", price),
                               field("Fecha", date)}),
                      field("Notas", notes), field("Talla", size), grow(list),
                      evenRow({first, second, fails, volver})}));
        size->setEntries(QStringList{"S", "M"});
        on(size, &QComboBox::activated, [this] { log << size->currentText(); });
    }

    QStringList log;
    TextBox* name = new TextBox(8);
    NumberBox* units = new NumberBox(3);
    MoneyBox* price = new MoneyBox(4);
    DateField* date;
    NotesBox* notes = new NotesBox(5, NotesBox::Capitals);
    ChoiceBox* size = new ChoiceBox;
    Table<QString>* list = new Table<QString>("Lista", {{"Texto", std::identity()}});
    Button* first = button({"&COBRAR", "cash"}, [this] { log << "first"; });
    Button* second = button({"&CALZADO", "shoe"}, [this] { log << "second"; });
    Button* fails = button({"FALLAR", "bug"}, [] { throw StoreError("disco averiado"); });
    Button* volver = escapeButton();
};

/// Sees every event of the application before the program does.
class EventSpy : public QObject {
public:
    explicit EventSpy(std::function<bool(QObject*, QEvent*)> watch) : m_watch(std::move(watch))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override { return m_watch(watched, event); }

private:
    std::function<bool(QObject*, QEvent*)> m_watch;
};

class FormKit : public ScreenTest {
protected:
    FormKit()
    {
        user.open([this] { form.exec(); });
    }

    Form form{context};
};

} // namespace

TEST_F(FormKit, AScreenBeingMadeOpensNoWindow)
{
    // Each window that opens, even for a moment, is one more that the window system may give the
    // keyboard to in the middle of a scan.
    QStringList opened;
    EventSpy spy([&](QObject* watched, QEvent* event) {
        if (event->type() == QEvent::Show && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow())
            opened << watched->objectName();
        return false;
    });
    Screen made(nullptr, "made", "CON TÍTULO", Screen::Dialog);
    EXPECT_THAT(opened, IsEmpty());
}

TEST_F(FormKit, MasksLimitWhatIsTyped)
{
    const std::array<QString, 3> cases[] = {
        {"Nombre", "piña y más", "PIÑA Y M"}, {"Unidades", "-1a2345", "123"},
        {"Precio", "12345.678", "1234.67"},   {"Fecha", "050320269", "05/03/2026"},
        {"Fecha", "5/3/2026", "5/3/2026"},    {"Notas", "añadido", "AÑADI"},
    };
    for (const auto& [box, typed, shown] : cases) {
        user.fill(box, typed);
        EXPECT_EQ(user.reads(box), shown);
    }
    EXPECT_EQ(user.reads("Precio"), "1.234,67 €");
}

TEST_F(FormKit, StoredValueOutsideTheMaskIsKept)
{
    form.units->setValue(-1200);
    form.price->setValue(123456.78_eur);
    user.press("Precio");
    user.press("Unidades");
    EXPECT_EQ(form.price->value(), 123456.78_eur);
    EXPECT_EQ(form.units->value(), -1200);
    user.key(Qt::Key_End);
    user.type("x1");
    user.key(Qt::Key_Backspace);
    EXPECT_EQ(form.units->value(), -120);
}

TEST_F(FormKit, HotKeyGoesToTheFirstAvailableButton)
{
    user.press("Nombre");
    user.key(Qt::Key_C, Qt::AltModifier);
    form.first->setEnabled(false);
    user.key(Qt::Key_C, Qt::AltModifier);
    user.type("c");
    user.key(Qt::Key_Return);
    EXPECT_THAT(form.log, ElementsAre("first", "second"));
    EXPECT_EQ(user.reads("Nombre"), "C");
}

TEST_F(FormKit, EscapeOnlyPressesAnEnabledVolver)
{
    form.volver->setEnabled(false);
    user.key(Qt::Key_Escape);
    user.open([this] { form.close(); });
    EXPECT_EQ(user.screen(), "form");
    form.volver->setEnabled(true);
    user.key(Qt::Key_Escape);
    EXPECT_EQ(user.screen(), "");
}

TEST_F(FormKit, NeitherScannerNorEscapeAnswersAQuestion)
{
    // However long the program takes to get to the Enter of the code that raised it.
    for (const Timeout busy : {0ms, 1000ms}) {
        SCOPED_TRACE(busy.count());
        form.log.clear();
        user.fill("Nombre", "");
        user.scan("12345678", busy);
        user.key(Qt::Key_Escape);
        EXPECT_EQ(user.message(), question("¿Seguro?"));
        user.key(Qt::Key_Return);
        EXPECT_THAT(form.log, ElementsAre("yes"));
        EXPECT_EQ(user.focus(), "Nombre");
    }
}

TEST_F(FormKit, MessageClosesItselfAndFailuresAreReported)
{
    user.open([this] { inform(&form, "Hecho", 3000ms); });
    user.wait(2999ms);
    EXPECT_TRUE(user.message());
    user.wait(1ms + PressGuard::Moment);
    user.press("FALLAR");
    EXPECT_THROW(user.press("COBRAR"), Failure);
    EXPECT_THAT(user.acknowledge(), IsStoreFailure());
}

TEST_F(FormKit, JustAfterAMessageClosedItselfOnlyWhatWouldHaveAnsweredItIsSwallowed)
{
    QRect stood;
    const auto closeByItself = [&] {
        user.open([this] { inform(&form, "Hecho", 4000ms); });
        stood = user.window()->geometry();
        user.wait(4000ms);
        ASSERT_FALSE(user.message());
    };
    int pressesOnWidgets = 0;
    EventSpy spy([&](QObject* watched, QEvent* event) {
        pressesOnWidgets += event->type() == QEvent::MouseButtonPress && watched->isWidgetType();
        return false;
    });

    // A click where the message stood, and the keys that answer a message, were meant for it.
    user.press("Nombre");
    closeByItself();
    pressesOnWidgets = 0;
    user.click(&form, form.mapFromGlobal(stood.center()));
    EXPECT_EQ(pressesOnWidgets, 0);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape})
        user.key(key);
    EXPECT_EQ(user.screen(), "form");
    EXPECT_THAT(form.log, IsEmpty());
    user.type("a");
    EXPECT_EQ(user.reads("Nombre"), "A");
    user.wait(PressGuard::Moment);
    user.click(&form, form.mapFromGlobal(stood.center()));
    EXPECT_EQ(pressesOnWidgets, 1);

    // Any other press goes on at once.
    const std::function<void()> presses[] = {
        [this] { user.press("COBRAR"); },
        [this] { user.tap("COBRAR"); },
        [this] { user.key(Qt::Key_C, Qt::AltModifier); },
    };
    int kind = 0;
    for (const std::function<void()>& press : presses) {
        SCOPED_TRACE(kind++);
        form.log.clear();
        closeByItself();
        ASSERT_FALSE(stood.intersects(QRect(form.first->mapToGlobal(QPoint()), form.first->size())));
        user.wait(100ms);
        press();
        EXPECT_THAT(form.log, ElementsAre("first"));
    }
    user.fill("Nombre", "");
    closeByItself();
    user.type("ab");
    for (const QString digit : {"1", "2"}) {
        user.type(digit, 0ms);
        user.wait(15ms);
    }
    EXPECT_EQ(user.reads("Nombre"), "AB12");
}

TEST_F(FormKit, AnsweredMessagePassesNothingOn)
{
    QStringList reached;
    const auto watch = [&](QObject* watched, QEvent* event) {
        const bool release =
            event->type() == QEvent::KeyRelease || event->type() == QEvent::MouseButtonRelease;
        if (release && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == &form)
            reached << watched->objectName() + static_cast<QWidget*>(watched)->accessibleName();
        return false;
    };
    EventSpy spy(watch);
    user.press("Nombre");
    reached.clear();
    user.open([this] { inform(&form, "Hecho"); });
    user.key(Qt::Key_Return);
    EXPECT_FALSE(user.message());
    user.open([this] { inform(&form, "Hecho"); });
    user.acknowledge();
    EXPECT_THAT(reached, IsEmpty());
    user.type("a");
    EXPECT_THAT(reached, ElementsAre("Nombre"));
}

TEST_F(FormKit, ListsChooseByClickOrEnterButNotByArrows)
{
    user.clickRow("UNO");
    user.key(Qt::Key_Down);
    EXPECT_THAT(form.log, ElementsAre("UNO"));
    user.key(Qt::Key_Return);
    EXPECT_EQ(user.reads("Talla"), "");
    user.choose("Talla", "M");
    EXPECT_THAT(form.log, ElementsAre("UNO", "DOS", "M"));
}

TEST_F(FormKit, ADropDownOpensWideEnoughForItsLongestEntryAndStaysOnTheScreen)
{
    form.size->setEntries(QStringList{"S", "CABALLERO", "PRIMAVERA-VERANO"});
    form.size->setFixedWidth(96);
    for (const int right : {0, 1}) {
        // Near the right edge the list opens leftwards.
        form.size->move(right ? form.width() - form.size->width() : 0, form.size->y());
        form.size->showPopup();
        const QAbstractItemView* list = form.size->view();
        EXPECT_GE(list->viewport()->width(), list->sizeHintForColumn(0));
        EXPECT_LE(list->window()->geometry().right(), form.screen()->availableGeometry().right());
        form.size->hidePopup();
    }
}

TEST_F(FormKit, DatePickerGivesADayOrBlanksTheBox)
{
    user.press("ELEGIR");
    user.pickDay({2026, 6, 1});
    EXPECT_EQ(user.reads("Fecha"), "01/06/2026");
    user.press("ELEGIR");
    user.press("SALIR");
    EXPECT_EQ(user.reads("Fecha"), "");
    EXPECT_EQ(user.focus(), "Fecha");
}

TEST_F(FormKit, ChooserAnswersByBareLetter)
{
    std::optional<Kind> chosen;
    user.open([&] {
        chosen = choose<Kind>(&form, {"kinds", "TIPO"},
                              {{faces::Calzado, Kind::Calzado, false}, {faces::Textil, Kind::Textil}});
    });
    user.key(Qt::Key_Return);
    user.type("ct");
    EXPECT_EQ(chosen, Kind::Textil);
}

namespace {

/// The longest run of dark pixels along any line of pixels in the area.
int longestInkRun(const QImage& image, const QRect& area)
{
    int longest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int run = 0;
        for (int x = area.left(); x <= area.right(); ++x) {
            run = qGray(image.pixel(x, y)) < 100 ? run + 1 : 0;
            longest = qMax(longest, run);
        }
    }
    return longest;
}

} // namespace

TEST(Grid, LineMarkedForRemovalIsStruckThroughAsWellAsRed)
{
    struct Line {
        QString text;
        bool removed = false;
    };
    Table<Line> lines("Líneas", {{"Descripción", &Line::text}});
    lines.setRed(&Line::removed);
    lines.setRows({{"MOCASIN PIEL"}, {"MOCASIN PIEL", true}});
    lines.resize(400, 200);
    lines.show();
    const QImage image = lines.viewport()->grab().toImage();
    const auto rowArea = [&](int row) {
        return lines.visualRect(lines.model()->index(row, 0)) & image.rect();
    };

    EXPECT_EQ(image.pixelColor(rowArea(1).topRight() + QPoint(-2, 2)), theme::Removed);
    // Across the whole text, gaps between the letters included.
    EXPECT_GT(longestInkRun(image, rowArea(1)), 3 * longestInkRun(image, rowArea(0)));
}

} // namespace tarvelo
