/*
 * Plays the person at the program's screens. Each act goes through run(), which queues it for the
 * event loop on the fiber, resumes that fiber and gets control back once tick() has counted enough
 * turns of the loop; this works even while the program sits in a modal screen. Time is simulated
 * by two clocks: m_now drives timers and the press guard, and m_keyTime stamps keys and taps.
 * Controls are found by accessible name or tooltip in the front window, and an act that a person
 * could not do ends in an exception from fail().
 */
#include "support/driver.h"

#include "core/failure.h"
#include "ui/application.h"
#include "ui/command_box.h"
#include "ui/grid.h"
#include "ui/press_guard.h"
#include "ui/scan_keys.h"
#include "ui/store_wait.h"

#include <QCalendarWidget>
#include <QClipboard>
#include <QHeaderView>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QStyleHints>
#include <QTest>
#include <QThread>
#include <QWindow>

namespace tarvelo {
namespace {

/// Turns of the event loop after which all that an action posted, and all that posted, has run.
constexpr int SettlingTicks = 4;
// Property on a message's timer that holds the milliseconds it has left; eventFilter() sets it and
// passTime() counts it down.
constexpr const char* TimeLeft = "driverTimeLeft";
/// The driver's clock for keys, in ms: a person's keys come this far apart, a scanner's this close.
constexpr Timeout PersonsKeyGap{250};
constexpr Timeout ScannersKeyGap{2};
/// A person's taps come this far apart, more than a double tap's; the second of a double tap this close.
constexpr Timeout PersonsTapGap{1000};
constexpr Timeout DoubleTapGap{90};

int loopLevel()
{
    return QThread::currentThread()->loopLevel();
}

// Dialogs opened over a window can be its children too, so being visible is not enough: the
// widget's own window() has to be this one.
template <class Widget>
QList<Widget*> shownIn(QWidget* window)
{
    QList<Widget*> widgets = window->findChildren<Widget*>();
    widgets.removeIf(
        [window](const Widget* widget) { return !widget->isVisible() || widget->window() != window; });
    return widgets;
}

QList<Screen*> openScreens()
{
    QList<Screen*> screens;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* screen = qobject_cast<Screen*>(widget); screen && screen->isVisible())
            screens << screen;
    }
    return screens;
}

} // namespace

Driver::Driver()
{
    // Its ticks are taken in eventFilter().
    qApp->installEventFilter(this);
    // An interval of 0 fires once per turn of the loop, which gives tick() something to count.
    m_idle.start(0);
    // The guard measures its gaps on the simulated clock, so they do not depend on the speed of
    // the machine.
    if (PressGuard* guard = Application::pressGuard())
        guard->setClock([this] { return m_now; });
}

Driver::~Driver()
{
    // An exception must not leave a destructor, so a failure ends the process with its reason.
    try {
        closeAll();
    } catch (const std::exception& error) {
        qFatal("The screens could not be closed: %s", error.what());
    }
    // The quit is queued so that it runs inside the loop on the fiber. The idle timer stops before
    // the fiber is resumed, or tick() could yield once more before the loop has ended.
    QMetaObject::invokeMethod(&m_loop, &QEventLoop::quit, Qt::QueuedConnection);
    m_idle.stop();
    m_fiber.resume();
    if (!m_fiber.isFinished())
        qFatal("The program did not leave its event loop");
    // The clock set in the constructor refers to this object, so it has to be replaced before the
    // driver is gone.
    if (PressGuard* guard = Application::pressGuard())
        guard->setClock(PressGuard::steadyClock());
}

void Driver::open(std::function<void()> code)
{
    // Called here just to fail over a message; having no window yet is fine, as for the first
    // screen.
    if (message())
        usableWindow();
    run(std::move(code));
}

void Driver::closeAll()
{
    // A roll of labels notes each of up to 999 labels of each size in turn; more rounds than that is a loop.
    constexpr int MostRounds = 50'000;
    for (int round = 0; !openScreens().isEmpty(); ++round) {
        if (round == MostRounds)
            fail("screens keep opening");
        // Each round closes one thing from the top: an open popup first, then the dialog or screen
        // in front, so that nested calls in the program return in order.
        run([] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                popup->close();
                return;
            }
            auto* front = qobject_cast<QDialog*>(Application::frontWindow());
            if (!front || !front->isModal())
                front = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (Screen* kept = Screen::keyboardlessInFront())
                front = kept;
            (front ? front : openScreens().first())->done(QDialog::Rejected);
        });
    }
}

void Driver::press(const QString& name)
{
    QWidget* widget = usableControl(name);
    click(widget, widget->rect().center());
}

void Driver::doubleClick(const QString& name)
{
    QWidget* widget = pressable(name);
    click(widget, widget->rect().center(), 2);
}

void Driver::tap(const QString& name)
{
    touch(usableControl(name), 1);
}

void Driver::doubleTap(const QString& name)
{
    touch(pressable(name), 2);
}

QWidget* Driver::pressable(const QString& name) const
{
    if (!message())
        return usableControl(name);
    QWidget* button = find(name);
    if (!button)
        fail(name + " is not shown");
    return button;
}

void Driver::touch(QWidget* widget, int times)
{
    static QPointingDevice* const finger = QTest::createTouchDevice();
    // The place is fixed on the screen before the first tap, since that tap may close or cover the
    // window. The second goes to whatever window is in front by then, at the same spot, as a real
    // finger would.
    const QPoint global = widget->mapToGlobal(widget->rect().center());
    for (int each = 0; each < times; ++each) {
        m_keyTime += quint64((each == 0 ? PersonsTapGap : DoubleTapGap).count());
        run([=, this] {
            QWindow* target = each == 0 ? widget->window()->windowHandle() : frontWindow();
            const QPoint place = target->mapFromGlobal(global);
            // eventFilter() stamps events with this time, and it is rolled back at once so that
            // later events keep their own.
            const QScopedValueRollback stamp(m_keyStamp, m_keyTime);
            QTest::touchEvent(target, finger).press(0, place, target);
            QTest::touchEvent(target, finger).release(0, place, target);
        });
    }
}

void Driver::click(QWidget* widget, QPoint position, int times)
{
    const QPoint global = widget->mapToGlobal(position);
    for (int each = 0; each < times; ++each) {
        m_keyTime += quint64((each == 0 ? PersonsTapGap : DoubleTapGap).count());
        run([=, this] {
            const QPointer<QWindow> under = each == 0 ? widget->window()->windowHandle() : frontWindow();
            const QPointF place = under->mapFromGlobal(QPointF(global));
            const int time = int(m_keyTime);
            qt_handleMouseEvent(under, place, global, Qt::LeftButton, Qt::LeftButton,
                                QEvent::MouseButtonPress, {}, time);
            // The press may have opened a modal screen and closed it again.
            if (under)
                qt_handleMouseEvent(under, place, global, Qt::NoButton, Qt::LeftButton,
                                    QEvent::MouseButtonRelease, {}, time);
        });
    }
}

QWindow* Driver::frontWindow() const
{
    if (!window())
        fail("no screen is open");
    return window()->windowHandle();
}

void Driver::type(const QString& text)
{
    type(text, PersonsKeyGap);
}

void Driver::type(const QString& text, Timeout gap)
{
    for (const QChar character : text) {
        // Checked before each key, because the one before may have raised a message.
        usableWindow();
        // For Latin-1 letters the key code is that of the capital, so the upper case of ñ gives
        // Key_Ntilde, while the text stays as typed.
        sendKey(Qt::Key(character.toUpper().unicode()), character, {}, gap);
        // Keys further apart than a scanner's let the pause run out after each of them; faster
        // ones leave it running until the text ends.
        if (gap > scan_keys::ScanKeyGap)
            endPause();
    }
    // The driver's next act comes a person's time later.
    endPause();
}

void Driver::endPause()
{
    const QList<QTimer*> timers = Application::pressGuard()
                                      ? Application::pressGuard()->findChildren<QTimer*>(scan_keys::PauseName)
                                      : QList<QTimer*>();
    for (QTimer* timer : timers) {
        if (timer->isActive())
            run([timer = QPointer(timer)] {
                if (timer && timer->isActive()) {
                    timer->stop();
                    // eventFilter() swallows the real timeout, so it is fired by hand.
                    QMetaObject::invokeMethod(timer, "timeout");
                }
            });
    }
}

void Driver::key(Qt::Key key, Timeout after)
{
    // Codes below 0x100 are Latin-1 characters; Return, End and the like lie far above and carry
    // no text here.
    const bool printable = key < 0x100;
    sendKey(key, printable ? QString(QChar(key).toLower()) : QString(), {}, after);
    endPause();
}

void Driver::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    const bool printable = key < 0x100 && !(modifiers & Qt::ControlModifier);
    sendKey(key, printable ? QString(QChar(key).toLower()) : QString(), modifiers, PersonsKeyGap);
    endPause();
}

QString Driver::copyMessage()
{
    if (!message())
        fail("no message is on show");
    // Cleared first, so that an earlier copy cannot pass for this message.
    QGuiApplication::clipboard()->clear();
    sendKey(Qt::Key_C, {}, Qt::ControlModifier, PersonsKeyGap);
    return QGuiApplication::clipboard()->text();
}

void Driver::scan(const QString& code)
{
    scan(code, {});
}

void Driver::scan(const QString& code, Timeout busy)
{
    // A scanner is used without a look at the screen, whatever is on show.
    if (!window())
        fail("no screen is open");
    Timeout gap = PersonsKeyGap;
    // The first key comes 250 ms after the last act and the others 2 ms apart, so a code of three
    // characters and its Return are stamped 250, 2, 2 and 2 ms after one another.
    for (const QChar character : code)
        sendKey(Qt::Key(character.toUpper().unicode()), character, {}, std::exchange(gap, ScannersKeyGap));
    // Only the program's clock moves here; the stamp of Return still says that it followed within
    // 2 ms.
    if (busy > 0ms)
        passTime(busy);
    sendKey(Qt::Key_Return, "\r", {}, ScannersKeyGap);
}

void Driver::scanHandedLate(const QString& code, int handed, Timeout late)
{
    if (!window())
        fail("no screen is open");
    Timeout gap = PersonsKeyGap;
    for (int each = 0; each < code.size(); ++each) {
        // passTime() leaves m_keyTime alone, so the keys arrive late but their stamps still show
        // one quick scan.
        if (each == handed)
            passTime(late);
        sendKey(Qt::Key(code[each].toUpper().unicode()), code[each], {}, std::exchange(gap, ScannersKeyGap));
    }
    sendKey(Qt::Key_Return, "\r", {}, ScannersKeyGap);
}

// Each key has a moment at which it is pressed, gap apart, while the program may lag behind
// because it spends stall putting away a message. With a gap of 10 and a stall of 50, a message
// that closes at 100 keeps the program busy until 150, so the keys pressed at 100, 110 and on to
// 140 are all handled at 150.
void Driver::scanInTime(const QString& code, Timeout gap, Timeout stall, bool enter)
{
    if (!window())
        fail("no screen is open");
    // The window of the message on show, while it is.
    const auto messageWindow = [this] { return message() ? window()->windowHandle() : nullptr; };
    // Only compared, for it may be gone.
    const QWindow* shown = messageWindow();
    // Whether the message on show has the keyboard, as one over no window of ours does.
    const auto hasKeyboard = [](const QWindow* message) {
        return message && message == QGuiApplication::focusWindow();
    };
    bool hadKeyboard = hasKeyboard(shown);
    // The program's time at which the scanner presses the key, and that until which the program is putting
    // away a message that has closed, while the window system still sends keys to the message's window.
    Timeout pressed = m_now;
    Timeout busy = m_now;
    bool closing = false;
    QPointer<QWindow> closed;
    bool first = true;
    for (const QChar character : code + (enter ? "\r" : "")) {
        if (pressed > m_now)
            passTime(pressed - m_now);
        // The message seen at the last key is gone or replaced, so the program starts its stall
        // now.
        if (stall > 0ms && shown && messageWindow() != shown) {
            busy = m_now + stall;
            closing = hadKeyboard;
            // Null if it has gone with its message.
            closed = QGuiApplication::allWindows().contains(shown) ? const_cast<QWindow*>(shown) : nullptr;
        }
        closing = closing && pressed < busy;
        // The timers that fell due while the program was busy run late, at its end.
        if (busy > m_now)
            passTime(busy - m_now, true);
        shown = messageWindow();
        hadKeyboard = hasKeyboard(shown);
        const Timeout since = std::exchange(first, false) ? PersonsKeyGap : gap;
        // Qt drops a key that the window system sent to a window that is gone by the time it gets there.
        if (closing && !closed)
            m_keyTime += quint64(since.count());
        else if (character == '\r')
            sendKey(Qt::Key_Return, "\r", {}, since, closing ? closed.data() : nullptr);
        else
            sendKey(Qt::Key(character.toUpper().unicode()), character, {}, since,
                    closing ? closed.data() : nullptr);
        // Moves on by the scanner's time, whether or not the program kept up. After the last key,
        // pressed is therefore one gap too far, which the sum below adds back: program at 150,
        // last key at 130 and gap 10 give 150 - 140 + 10 = 20.
        pressed += gap;
    }
    // The keys that the program got late leave the keyboard's time behind the program's.
    m_keyTime += quint64(std::max(Timeout{}, m_now - pressed + gap).count());
}

void Driver::fill(const QString& name, const QString& text)
{
    // A read-only field could still be pressed, and the typing would then get lost without a word.
    if (!isEnabled(name))
        fail(name + " cannot be typed into");
    press(name);
    key(Qt::Key_A, Qt::ControlModifier);
    // Typed text replaces the selection; empty text types nothing, so the selection needs a
    // Delete.
    if (text.isEmpty())
        key(Qt::Key_Delete);
    type(text);
}

void Driver::choose(const QString& name, const QString& entry)
{
    auto* list = qobject_cast<QComboBox*>(usableControl(name));
    const int index = list ? list->findText(entry) : -1;
    if (index < 0)
        fail(QString("%1 does not offer %2").arg(name, entry));
    choose(list, index);
}

void Driver::choose(QComboBox* list, int index)
{
    // Done in two acts, so that the popup is laid out before Return takes the highlighted entry as
    // a person's key would.
    run([list, index] {
        list->setFocus(Qt::MouseFocusReason);
        list->showPopup();
        list->view()->setCurrentIndex(list->model()->index(index, 0));
    });
    run([list] { QTest::keyClick(list->view(), Qt::Key_Return); });
}

void Driver::clickRow(int index, const QString& name)
{
    Grid* list = grid(name);
    const QModelIndex cell = list->model()->index(index, 0);
    if (!cell.isValid() || !list->isEnabled())
        fail(QString("row %1 cannot be clicked").arg(index));
    // Scrolling is an act of its own, so that visualRect() is asked only after the list has come
    // to rest.
    run([list, cell] { list->scrollTo(cell); });
    click(list->viewport(), list->visualRect(cell).center());
}

void Driver::clickRow(const QString& cell, const QString& name)
{
    const QStringList all = rows(name);
    const auto found =
        std::ranges::find_if(all, [&](const QString& row) { return row.split(" | ").contains(cell); });
    if (found == all.end())
        fail(QString("no row has %1 among [%2]").arg(cell, all.join("; ")));
    clickRow(int(found - all.begin()), name);
}

void Driver::pickDay(QDate day)
{
    auto* month = qobject_cast<QCalendarWidget*>(usableControl("CALENDARIO"));
    run([=] { month->setCurrentPage(day.year(), day.month()); });
    // The first week shown always begins in the month before, under a row of weekday names.
    const int lead = (QDate(day.year(), day.month(), 1).dayOfWeek() + 5) % 7 + 1;
    // Position counts the cells from the first one shown. 1 March 2026 is a Sunday, so lead is (7
    // + 5) % 7 + 1 = 6; the 5th has position 10, which is row 2 when the weekday names are row 0,
    // and column 3.
    const int position = lead + day.day() - 1;
    auto* days = month->findChild<QTableView*>();
    click(days->viewport(), days->visualRect(days->model()->index(1 + position / 7, position % 7)).center(),
          2);
}

void Driver::menu(const QStringList& path)
{
    QWidget* list = usableWindow()->findChild<QMenuBar*>();
    QAction* entry = nullptr;
    for (const QString& prompt : path) {
        // An entry without a submenu leaves list null, so a path that goes on beyond it ends in
        // the failure below.
        const QList<QAction*> actions = list ? list->actions() : QList<QAction*>();
        const auto found = std::ranges::find(
            actions, prompt, [](QAction* action) { return action->text().remove(u'&').trimmed(); });
        if (found == actions.end() || !(*found)->isEnabled())
            fail(QString("the menu entry %1 is missing or greyed").arg(prompt));
        entry = *found;
        list = entry->menu();
    }
    run([entry] { entry->trigger(); });
}

void Driver::turnTo(const QString& name)
{
    const QList<Screen*> screens = openScreens();
    const auto found = std::ranges::find(screens, name, &QObject::objectName);
    if (found == screens.end())
        fail(name + " is not open");
    run([screen = *found] { screen->activateWindow(); });
    // A modal screen in front keeps its place however the other is activated.
    if (screen() != name)
        fail(name + " is blocked");
}

void Driver::resize(QSize size)
{
    QWidget* screen = usableWindow();
    run([=] { screen->resize(size); });
    if (screen->size() != size)
        fail(QString("it keeps %1 x %2 pixels").arg(screen->width()).arg(screen->height()));
}

void Driver::wait(Timeout time)
{
    // Both clocks move, so a wait counts as time for the timers and as a pause between keys.
    passTime(time);
    m_keyTime += quint64(time.count());
}

void Driver::passTime(Timeout time, bool busy)
{
    if (!window())
        fail("no screen is open");
    const Timeout start = m_now;
    std::vector<std::pair<qint64, QPointer<QTimer>>> due;
    QList<QTimer*> timers = window()->findChildren<QTimer*>();
    if (PressGuard* guard = Application::pressGuard())
        timers << guard->findChildren<QTimer*>();
    for (QTimer* timer : timers) {
        const QVariant frozen = timer->property(TimeLeft);
        if (!timer->isSingleShot() || !(frozen.isValid() || timer->isActive()))
            continue;
        const qint64 total = frozen.isValid() ? frozen.toLongLong() : timer->interval();
        // For a message of 3000 ms, waiting 1000 leaves 2000 in the property; a further 2000 makes
        // it due.
        const qint64 left = total - time.count();
        if (left <= 0)
            due.emplace_back(total, timer);
        // An invalid value removes the property, so a timer that has fallen due no longer counts
        // as frozen.
        if (frozen.isValid())
            timer->setProperty(TimeLeft, left > 0 ? QVariant(left) : QVariant());
    }
    // Timers run in the order in which they fall due, and the stable sort keeps the order found
    // for equal moments.
    std::ranges::stable_sort(due, {}, &std::pair<qint64, QPointer<QTimer>>::first);
    for (const auto& [moment, timer] : due) {
        // Each timer sees the clock at its own moment, or at the end of the time if the program
        // was busy.
        m_now = start + (busy ? time : Timeout(moment));
        // An earlier timer may have deleted this one, which the QPointer shows.
        run([timer] {
            if (timer) {
                timer->stop();
                QMetaObject::invokeMethod(timer, "timeout");
            }
        });
    }
    m_now = start + time;
}

Message Driver::acknowledge()
{
    // Copied before the click, which may destroy the box.
    const std::optional<Message> shown = message();
    if (!shown || shown->preset)
        fail("expected a message to acknowledge");
    QWidget* button = find("ACEPTAR");
    click(button, button->rect().center());
    return *shown;
}

Message Driver::answer(Answer answer)
{
    const std::optional<Message> shown = message();
    if (!shown || !shown->preset)
        fail("expected a question");
    QWidget* button = find(answer == Answer::Yes ? "SI" : "NO");
    click(button, button->rect().center());
    return *shown;
}

std::optional<Message> Driver::message() const
{
    const auto* box = dynamic_cast<MessageBox*>(window());
    return box ? std::optional(box->message()) : std::nullopt;
}

QWidget* Driver::window() const
{
    // A popup is part of the screen beneath.
    QWidget* front = Application::frontWindow();
    if (front && front == QApplication::activePopupWidget())
        front = QApplication::activeWindow();
    return front && front->isVisible() ? front : nullptr;
}

QString Driver::screen() const
{
    return window() ? window()->objectName() : QString();
}

QString Driver::focus() const
{
    const QWidget* widget = usableWindow()->focusWidget();
    return widget ? widget->accessibleName() : QString();
}

QString Driver::reads(const QString& name) const
{
    QWidget* widget = control(name);
    // displayText() is what a person sees: asterisks in a password field.
    if (const auto* box = qobject_cast<QLineEdit*>(widget))
        return box->displayText();
    for (const char* property : {"currentText", "plainText", "text"}) {
        if (const QVariant text = widget->property(property); text.isValid())
            return text.toString();
    }
    fail(name + " has no text");
}

bool Driver::sees(const QString& text) const
{
    return std::ranges::any_of(shownIn<QLabel>(usableWindow()),
                               [&](const QLabel* label) { return label->text().contains(text); });
}

bool Driver::isShown(const QString& name) const
{
    usableWindow();
    return find(name) != nullptr;
}

bool Driver::isEnabled(const QString& name) const
{
    const QWidget* widget = control(name);
    // Widgets without a readOnly property give an invalid value, which reads as false.
    return widget->isEnabled() && !widget->property("readOnly").toBool();
}

bool Driver::isTicked(const QString& name) const
{
    return control(name)->property("checked").toBool();
}

QStringList Driver::enabledButtons() const
{
    QStringList names;
    for (const Button* button : shownIn<Button>(usableWindow())) {
        if (button->isEnabled())
            names << button->accessibleName();
    }
    names.sort();
    return names;
}

QStringList Driver::entries(const QString& name) const
{
    const auto* list = qobject_cast<QComboBox*>(control(name));
    if (!list)
        fail(name + " is not a drop-down list");
    QStringList texts;
    for (int index = 0; index < list->count(); ++index)
        texts << list->itemText(index);
    return texts;
}

QStringList Driver::rows(const QString& name) const
{
    const QAbstractItemModel* model = grid(name)->model();
    QStringList all;
    // Read from the model, so rows scrolled out of sight are included.
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        all << cells.join(" | ");
    }
    return all;
}

Grid* Driver::grid(const QString& name) const
{
    QList<Grid*> grids = shownIn<Grid>(usableWindow());
    grids.removeIf([&](const Grid* grid) { return !name.isEmpty() && grid->accessibleName() != name; });
    // With an empty name there must be just one list on show, or the test has to name it.
    if (grids.size() != 1)
        fail(QString("%1 lists match \"%2\"").arg(grids.size()).arg(name));
    return grids.first();
}

int Driver::rowsShown(const QString& name) const
{
    Grid* list = grid(name);
    return list->viewport()->height() / list->verticalHeader()->defaultSectionSize();
}

QWidget* Driver::control(const QString& name) const
{
    usableWindow();
    QWidget* widget = find(name);
    if (!widget)
        fail(name + " is not shown");
    return widget;
}

void Driver::fail(const QString& problem) const
{
    const std::optional<Message> shown = message();
    throw Failure(
        QString("On %1: %2")
            .arg(shown ? "the message \"" + shown->text + "\"" : "screen \"" + screen() + "\"", problem));
}

QWidget* Driver::usableWindow() const
{
    if (!window())
        fail("no screen is open");
    if (message())
        fail("nobody expected it");
    return window();
}

QWidget* Driver::usableControl(const QString& name) const
{
    QWidget* widget = control(name);
    if (!widget->isEnabled())
        fail(name + " is disabled");
    return widget;
}

QWidget* Driver::find(const QString& name) const
{
    static const QRegularExpression numbered("^(.*)#([0-9]+)$");
    // A name ending in #2 asks for the second match, counted from 1; without a number, more than
    // one match is a failure.
    const QRegularExpressionMatch match = numbered.match(name);
    const QString wanted = match.hasMatch() ? match.captured(1) : name;
    QList<QWidget*> named;
    QList<QWidget*> tipped;
    for (QWidget* widget : shownIn<QWidget>(window())) {
        if (widget->objectName() == "card")
            continue;
        if (widget->accessibleName() == wanted)
            named << widget;
        else if (widget->toolTip() == wanted)
            tipped << widget;
    }
    // Tooltips count only if no accessible name matches.
    const QList<QWidget*>& found = named.isEmpty() ? tipped : named;
    if (found.size() > 1 && !match.hasMatch())
        fail(QString("%1 controls are named %2: say which, as in \"%2#1\"").arg(found.size()).arg(name));
    // value() gives null for a number out of range, which control() reports as not shown.
    return found.value(match.hasMatch() ? match.captured(2).toInt() - 1 : 0);
}

void Driver::sendKey(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers, Timeout gap,
                     QWindow* to)
{
    if (!window())
        fail("no screen is open");
    m_keyTime += quint64(gap.count());
    // To the window that has the keyboard, which a message that shows without it leaves where it was.
    QWindow* focus = QGuiApplication::focusWindow();
    run([=, this,
         target = to      ? to
                  : focus ? focus
                          : window()->windowHandle()] {
        // The press may close the window, so it is watched before the release is sent.
        const QPointer<QWindow> alive = target;
        const QScopedValueRollback stamp(m_keyStamp, m_keyTime);
        QTest::simulateEvent(target, true, key, modifiers, text, false);
        // As from a keyboard, the release goes to whatever has the focus by then.
        const QPointer<QWindow> keyboard =
            QGuiApplication::focusWindow() ? QGuiApplication::focusWindow() : alive.data();
        if (keyboard)
            QTest::simulateEvent(keyboard, false, key, modifiers, text, false);
    });
}

void Driver::run(std::function<void()> action)
{
    const auto perform = [this, action = std::move(action)] {
        m_ticksLeft = SettlingTicks;
        // A modal screen opened by the action runs a loop deeper than this one, and tick() counts
        // only there until the action returns.
        m_actionLevel = loopLevel();
        try {
            action();
        } catch (...) {
            // An exception must not pass through the event loop, so it is kept and thrown again to
            // the test.
            m_escaped = std::current_exception();
        }
        m_actionLevel = 0;
        m_ticksLeft = SettlingTicks;
    };
    // Queued, so that the action runs in the program's loop on the fiber and not on the test's
    // stack.
    QMetaObject::invokeMethod(this, perform, Qt::QueuedConnection);
    // Returns when tick() yields, which may be while the action is still inside a modal screen.
    m_fiber.resume();
    if (m_escaped)
        std::rethrow_exception(std::exchange(m_escaped, nullptr));
    if (window())
        inspect(window());
}

void Driver::tick()
{
    // Sending an event turns the loop too; that is not yet the program waiting.
    if (m_ticksLeft > 0 && loopLevel() > m_actionLevel && --m_ticksLeft == 0) {
        m_actionLevel = 0;
        m_fiber.yield();
    }
}

void Driver::inspect(QWidget* screen) const
{
    const QSize least = screen->minimumSizeHint();
    // expandedTo() takes the larger of each dimension, so the result is unchanged just if neither
    // exceeds the smallest window.
    if (least.expandedTo(theme::SmallestWindow) != theme::SmallestWindow)
        fail(QString("it needs %1 x %2 pixels").arg(least.width()).arg(least.height()));
    for (const QWidget* widget : shownIn<QWidget>(screen)) {
        const bool isControl = widget->inherits("QAbstractButton") || widget->inherits("QLineEdit")
                               || widget->inherits("QComboBox") || widget->inherits("QPlainTextEdit")
                               || widget->inherits("tarvelo::Grid");
        // Parts that Qt builds into its own widgets carry names beginning with qt_ and need no
        // accessible name.
        if (isControl && widget->accessibleName().isEmpty() && !widget->objectName().startsWith("qt_"))
            fail(QString("a %1 has no accessible name").arg(widget->metaObject()->className()));
    }
}

bool Driver::eventFilter(QObject* watched, QEvent* event)
{
    // Taken here, before the program's own filters, which hold every other timer while the store waits.
    if (event->type() == QEvent::Timer && watched == &m_idle) {
        tick();
        return true;
    }
    // A change of layout climbs one parent per turn, and a click must wait until everything is in place.
    if (event->type() == QEvent::LayoutRequest && m_ticksLeft > 0)
        m_ticksLeft = SettlingTicks;
    // A pause between keys is the keyboard's time, which only wait() moves: however slowly this machine
    // sends the keys of a scan, no pause comes between them. So is the time of a wait for the store.
    if (event->type() == QEvent::Timer
        && (watched->objectName() == scan_keys::PauseName || watched->objectName() == WaitTimerName))
        return true;
    // The window takes a key before it hands it to a widget, so every widget sees the time set here.
    // Keys and fingers alike, but not what the program sends with times of its own.
    if (m_keyStamp && event->spontaneous()
        && (dynamic_cast<QKeyEvent*>(event) || dynamic_cast<QTouchEvent*>(event)))
        static_cast<QInputEvent*>(event)->setTimestamp(m_keyStamp);
    if (event->type() == QEvent::Show && dynamic_cast<MessageBox*>(watched)) {
        // Message timers are stopped as the box appears and keep their interval as time left, so a
        // 3000 ms message stays until passTime() has used that up.
        for (QTimer* timer : watched->findChildren<QTimer*>()) {
            timer->stop();
            timer->setProperty(TimeLeft, timer->interval());
        }
    }
    return false;
}

} // namespace tarvelo
