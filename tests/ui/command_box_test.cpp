#include "ui/command_box.h"

#include "support/fixtures.h"
#include "ui/press_guard.h"
#include "ui/scan_keys.h"

namespace tarvelo {
namespace {

/// Notes what its box sets off.
class Host : public Screen {
public:
    explicit Host(QStringList& log) : Screen(nullptr, "host", "HOST", Dialog)
    {
        const auto noting = [&](const QString& name) {
            return button({name}, [&log, name] { log << name; });
        };
        Button* hidden = noting("HIDDEN");
        Button* off = noting("OFF");
        Button* on = noting("ON");
        Button* unlock = button({"UNLOCK"}, [off] { off->setEnabled(true); });
        Button* volver = escapeButton();
        setBody(vbox({m_box, hidden, off, on, unlock, volver}));
        hidden->hide();
        off->setEnabled(false);
        m_box->setCommands({whenEnabled('H', hidden), whenAvailable('X', hidden), whenEnabled('X', off),
                            whenShown('S', off), whenAvailable('U', unlock), whenAvailable('U', off),
                            whenEnabled('K', on).leavingLetter(), whenEnabled('V', volver),
                            whenEnabled('V', on)});
        this->on(m_box, &CommandBox::scanned,
                 [&log](Scan scan) { log << QString::number(scan.article->code.value()); });
    }

private:
    void opened() override { m_box->reset(); }

    CommandBox* m_box = new CommandBox;
};

using CommandBoxTest = ScreenTest;

TEST_F(CommandBoxTest, LettersPressTheirButtonsAndLabelsAreReadAtTheLastDigit)
{
    QStringList log;
    user.open([&] { Host(log).exec(); });

    const std::tuple<const char*, QStringList, const char*> steps[] = {
        {"h", {"HIDDEN"}, ""},
        {"X", {}, "X"},
        {"XH", {}, "XH"},
        {" S", {"OFF"}, ""},
        {"U", {"OFF"}, ""},
        {"K", {"ON"}, "K"},
        {"1100004204386", {"42"}, ""},
        {"5000738012349", {"7"}, "12349"},
    };
    for (const auto& [typed, pressed, left] : steps) {
        user.fill("Código de barras", typed);
        EXPECT_EQ(std::exchange(log, {}), pressed) << typed;
        EXPECT_EQ(user.reads("Código de barras"), left) << typed;
    }

    user.fill("Código de barras", "V");
    EXPECT_EQ(user.screen(), "");
    EXPECT_THAT(log, IsEmpty());
}

/// A command box that catches scans, beside a box for notes.
class NoteHost : public Screen {
public:
    explicit NoteHost(QStringList& log) : Screen(nullptr, "noteHost", "HOST", Dialog)
    {
        setBody(vbox({m_box, field("Nota", m_note), escapeButton()}));
        m_box->catchScans();
        on(m_box, &CommandBox::scanned,
           [&log](Scan scan) { log << QString::number(scan.article->code.value()); });
        connect(m_note, &QLineEdit::returnPressed, [&log] { log << "ENTER"; });
    }

private:
    CommandBox* m_box = new CommandBox;
    TextBox* m_note = new TextBox(40);
};

TEST_F(CommandBoxTest, AScanIsToldFromTypingByTheTimesOfItsKeys)
{
    QStringList log;
    user.open([&] { NoteHost(log).exec(); });
    const QString code = "1100004204386";
    const std::tuple<std::function<void()>, QString, QStringList> steps[] = {
        {[&] { user.scan(code); }, "AB", {"42"}},
        // From a scanner that sends no Enter.
        {[&] { user.type(code, 2ms), user.wait(40ms); }, "AB", {"42"}},
        {[&] { user.type(code), user.key(Qt::Key_Return); }, "AB" + code, {"ENTER"}},
        // Too short for a code, however quick.
        {[&] { user.scan("12345"); }, "AB12345", {"ENTER"}},
        // Two keys of a quick person: the second comes through at the next key, or after a pause.
        {[&] { user.type("12", 20ms), user.type("3"); }, "AB123", {}},
        {[&] { user.type("12", 20ms), user.wait(40ms); }, "AB12", {}},
    };
    for (const auto& [act, note, set] : steps) {
        user.fill("Nota", "AB");
        act();
        EXPECT_EQ(user.reads("Nota"), note);
        EXPECT_EQ(std::exchange(log, {}), set) << qPrintable(note);
    }

    // Whatever was left in the command box, a scan is read whole and empties it.
    user.fill("Código de barras", "X1");
    user.scan(code);
    EXPECT_EQ(user.reads("Código de barras"), "");
    EXPECT_THAT(log, ElementsAre("42"));
}

TEST_F(CommandBoxTest, AMessageLeavesTheKeyboardWithTheScreenBeneathAndIsAnsweredFromIt)
{
    QStringList log;
    NoteHost host(log);
    user.open([&] { host.exec(); });
    QWindow* const beneath = QGuiApplication::focusWindow();
    ASSERT_EQ(beneath, host.windowHandle());
    QWidget* const note = user.control("Nota");
    const auto tell = [&] {
        user.open([&] {
            inform(&host, "Hecho");
            log << "closed";
        });
        ASSERT_TRUE(user.message());
    };
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape, Qt::Key_A}) {
        SCOPED_TRACE(key);
        tell();
        EXPECT_EQ(QGuiApplication::focusWindow(), beneath);
        // Nor does the mouse reach the screen beneath while it shows.
        user.click(note, note->rect().center());
        ASSERT_TRUE(user.message());
        user.key(key);
        EXPECT_FALSE(user.message());
        EXPECT_THAT(std::exchange(log, {}), ElementsAre("closed"));
        EXPECT_EQ(user.focus(), "Código de barras");
    }

    // Nor does the screen beneath act on a digit typed meanwhile, while what opened the message waits.
    tell();
    user.key(Qt::Key_5);
    ASSERT_TRUE(user.message());
    user.key(Qt::Key_Escape);
    EXPECT_EQ(user.reads("Código de barras"), "");
    log.clear();

    // The second press of the Enter that answered it, as close as a double click, was meant for it too.
    user.press("Nota");
    tell();
    user.key(Qt::Key_Return);
    user.key(Qt::Key_Return, 30ms);
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("closed"));
    user.key(Qt::Key_Return, 30ms);
    EXPECT_THAT(log, ElementsAre("ENTER"));
}

TEST_F(CommandBoxTest, AMessageWithOneButtonGivesWayToAScanAndAQuestionKeepsItOut)
{
    QStringList log;
    NoteHost host(log);
    user.open([&] { host.exec(); });
    const QString code = "1100004204386";
    const std::function<void()> messages[] = {
        [&] { inform(&host, "Hecho"); },
        [&] { warn(&host, "Cuidado", 2500ms); },
        [&] { log << (confirm(&host, "¿Seguro?") ? "SI" : "NO"); },
    };
    for (const std::function<void()>& message : messages) {
        user.open([&] {
            message();
            log << "closed";
        });
        // Also within the moment in which a message takes no Enter.
        user.scan(code);
    }
    EXPECT_THAT(log, ElementsAre("closed", "42", "closed", "42"));
    EXPECT_EQ(user.message(), question("¿Seguro?"));
    EXPECT_TRUE(dynamic_cast<MessageBox*>(user.window())->isKeepingScanOut());
    user.wait(1s);
    EXPECT_FALSE(dynamic_cast<MessageBox*>(user.window())->isKeepingScanOut());
    user.scan(code);
    user.answer(Answer::No);
    EXPECT_THAT(log, ElementsAre("closed", "42", "closed", "42", "NO", "closed"));
    EXPECT_EQ(user.reads("Nota"), "");

    // Just after a message closed by itself, a scan is read and a person's digit goes into the box.
    for (const QString& keys : {code, QString("5")}) {
        log.clear();
        user.open([&] { warn(&host, "Cuidado", 2500ms); });
        user.wait(2500ms);
        user.wait(200ms);
        if (keys == code)
            user.scan(code);
        else
            user.type(keys);
        user.wait(PressGuard::Moment);
        EXPECT_THAT(log, keys == code ? QStringList{"42"} : QStringList{}) << qPrintable(keys);
        EXPECT_EQ(user.reads("Código de barras"), keys == code ? "" : "5");
    }
    // From a scanner that sends no Enter, once it has paused.
    log.clear();
    user.open([&] { warn(&host, "Cuidado", 2500ms); });
    user.wait(2600ms);
    user.type(code, 2ms);
    user.wait(scan_keys::ScanKeyGap);
    user.wait(scan_keys::ScanKeyGap);
    EXPECT_THAT(log, ElementsAre("42"));
}

} // namespace
} // namespace tarvelo
