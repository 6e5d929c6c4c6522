#include "ui/screen.h"

#include "ui/command_box.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

namespace tarvelo {
namespace {

constexpr int HeaderHeight = 52;
constexpr int DialogEdge = 2;
constexpr int CascadeStep = 40;
/// The characters that Alt presses as hot keys with.
constexpr QStringView HotKeys = u"ABCDEFGHIJKLMNÑOPQRSTUVWXYZ0123456789+";

/// Dims a window while a dialog stands over it. Over a modeless panel it lifts while the user works in
/// the window itself.
class Veil : public QWidget {
public:
    Veil(QWidget* window, bool modeless) : QWidget(window), m_modeless(modeless)
    {
        setObjectName("veil");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(window->rect());
        window->installEventFilter(this);
        show();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        else if (m_modeless
                 && (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate))
            setVisible(event->type() == QEvent::WindowDeactivate);
        return false;
    }

    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), theme::Veil); }

private:
    bool m_modeless;
};

Qt::WindowFlags flagsOf(Screen::Frame frame)
{
    if (frame == Screen::Window)
        return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint;
    return Qt::Dialog | Qt::FramelessWindowHint;
}

/// The character typed, in capitals; null with Alt or Control.
QChar bareKeyOf(const QKeyEvent& event)
{
    const bool bare = !(event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    return bare && event.text().size() == 1 ? event.text().front().toUpper() : QChar();
}

QtMessageHandler nextMessageHandler = nullptr;

/// Qt asks the window system to activate a window each time the focus moves among its widgets. A screen that
/// shows without the keyboard refuses by its flag, as it must, and Qt warns of each refusal: those warnings
/// go no further.
void hushRefusedActivations()
{
    if (nextMessageHandler)
        return;
    nextMessageHandler =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            const bool refused = type == QtWarningMsg && text.startsWith("requestActivate() called for ")
                                 && text.endsWith(" which has Qt::WindowDoesNotAcceptFocus set.");
            if (!refused && nextMessageHandler)
                nextMessageHandler(type, context, text);
        });
}

/// The character typed with Alt alone, in capitals; null otherwise.
QChar altKeyOf(const QKeyEvent& event)
{
    const bool alt = (event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::AltModifier;
    // Qt names a letter's key by its capital; the keys that type nothing lie beyond the characters.
    const QChar key = event.key() <= 0xffff ? QChar(event.key()) : QChar();
    return alt && HotKeys.contains(key) ? key : QChar();
}

QRect keptWithin(QRect area, const QRect& bounds)
{
    area.moveLeft(qMax(bounds.left(), qMin(area.left(), bounds.right() + 1 - area.width())));
    area.moveTop(qMax(bounds.top(), qMin(area.top(), bounds.bottom() + 1 - area.height())));
    return area;
}

} // namespace

Screen::Screen(QWidget* parent, const QString& name, const QString& heading, Frame frame)
    : QDialog(parent ? parent->window() : nullptr, flagsOf(frame)), m_frame(frame)
{
    setObjectName(name);
    setWindowRole(name);
    setWindowTitle("Tarvelo");
    setAccessibleName(heading);
    setLayout(vbox({}, 0));
    if (frame == Window)
        return;

    m_heading = label(heading, Look::Heading);
    m_header = hbox({m_heading, spacer()}, 24);
    m_header->setContentsMargins(theme::Margin, 0, theme::Margin, 0);
    QWidget* header = group(m_header);
    header->setObjectName("header");
    header->setFixedHeight(HeaderHeight);
    layout()->addWidget(header);
    // A dialog without a heading has no band for it either. Only once the band is in the screen: shown
    // before, it would open as a window of its own for the moment.
    header->setVisible(!heading.isEmpty());
    if (frame == Dialog)
        layout()->setContentsMargins(DialogEdge, DialogEdge, DialogEdge, DialogEdge);
    // A Full screen must not outgrow the main window for the instant in which it swaps two panels.
    layout()->setSizeConstraint(frame == Dialog ? QLayout::SetFixedSize : QLayout::SetNoConstraint);

    // One shortcut per key, not per button: Qt fires neither of two equal shortcuts.
    for (const QChar key : HotKeys) {
        auto* shortcut = new QShortcut(QKeyCombination(Qt::AltModifier, Qt::Key(key.unicode())), this);
        shortcut->setAutoRepeat(false);
        connect(shortcut, &QShortcut::activated, this, [this, key] { pressHotKey(key); });
    }
    if (rootWindow() != this)
        rootWindow()->installEventFilter(this);
}

void Screen::showModeless()
{
    setAttribute(Qt::WA_DeleteOnClose);
    show();
}

int Screen::exec()
{
    // The window beneath keeps the keyboard if it has it, or the one that keeps it for that window.
    const auto* below = qobject_cast<Screen*>(opener());
    QWidget* keeper = below && below->isKeyboardless() ? below->m_keeper.data() : opener();
    // A screen in front that shows without the keyboard may be the program's active window, as the collect's
    // panel is; the keyboard is still its keeper's.
    const QWidget* active = QApplication::activeWindow();
    if (const auto* shown = qobject_cast<const Screen*>(active); shown && shown->isKeyboardless())
        active = shown->m_keeper;
    // While the keyboard is on its way back from a screen that has just closed, it is the keeper's too.
    const QWidget* modal = QApplication::activeModalWidget();
    const bool inTransit = (!active || !active->isVisible()) && (!modal || modal == keeper);
    // On X no window has it until the window manager gives it back. Taking it then would block the keys of a
    // keeper that catches scans, such as a scan begun as the collect's panel went.
    const bool keyboardOurs = QGuiApplication::focusWindow() || (inTransit && CommandBox::catcherFor(keeper));
    if (!m_withoutKeyboard || !keeper || (keeper != active && !inTransit) || !keeper->isVisible()
        || !keyboardOurs)
        return QDialog::exec();
    if (keeper != active)
        keeper->activateWindow();
    m_keeper = keeper;
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    setWindowModality(Qt::NonModal);
    setResult(0);
    const QPointer<Screen> alive(this);
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    connect(qApp, &QGuiApplication::focusWindowChanged, &loop, [this](const QWindow* focus) {
        if (!m_keeper || !m_keeper->isVisible() || !focus)
            return;
        // A window system that gives it the keyboard all the same, as one without a window manager may, gets
        // the keyboard given back at once to the window that keeps it.
        if (focus == windowHandle())
            m_keeper->activateWindow();
        // The keyboard coming back to the keeper from elsewhere took the program's focus there too; the
        // screen in front takes it back.
        else if (focus == m_keeper->windowHandle() && hasWidgetFocus())
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (QApplication::activeWindow() == m_keeper && keyboardlessInFront() == this)
                        QApplication::setActiveWindow(this);
                },
                Qt::QueuedConnection);
    });
    show();
    if (hasWidgetFocus()) {
        hushRefusedActivations();
        QApplication::setActiveWindow(this);
    }
    loop.exec(QEventLoop::DialogExec);
    if (!alive)
        return Rejected;
    m_keeper = nullptr;
    return result();
}

bool Screen::hasWidgetFocus() const
{
    // Over a screen that has the program's focus without the keyboard, this one takes it in its turn.
    const auto* below = qobject_cast<const Screen*>(opener());
    return isKeyboardless() && (m_widgetFocus == WidgetFocus::Here || (below && below->hasWidgetFocus()));
}

Screen* Screen::keyboardlessInFront()
{
    // Of those on show, the one opened last stands furthest from the main window.
    Screen* front = nullptr;
    int deepest = -1;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* screen = qobject_cast<Screen*>(window);
        if (!screen || !screen->isVisible() || !screen->m_keeper)
            continue;
        int depth = 0;
        for (const QWidget* below = screen->parentWidget(); below; below = below->parentWidget())
            ++depth;
        if (depth > deepest) {
            deepest = depth;
            front = screen;
        }
    }
    // A window that took the keyboard since stands in front of it; one that shows without it beneath this
    // one, such as the collect's panel under its message, may be the program's active window.
    const QWidget* active = QApplication::activeWindow();
    const auto* activeScreen = qobject_cast<const Screen*>(active);
    const bool keptToo = activeScreen && front && activeScreen->m_keeper == front->m_keeper;
    return front && (!active || active == front->m_keeper || keptToo) ? front : nullptr;
}

void Screen::done(int result)
{
    const QList<Screen*> children = openChildren();
    const bool kept = isKeyboardless();
    const QPointer<QWidget> keeper = m_keeper;
    QDialog::done(result);
    // The program's focus goes back to the screen beneath that shows without the keyboard too, or else to
    // the window that kept it.
    if (kept && hasWidgetFocus() && keeper && keeper->isVisible() && !QApplication::activeWindow()) {
        Screen* below = keyboardlessInFront();
        QApplication::setActiveWindow(below ? below : keeper.data());
    }
    // The window beneath never lost the keyboard.
    QWidget* next = kept ? nullptr : opener();
    // A modeless panel outlives the panel that opened it, but not the main window.
    for (Screen* child : children) {
        if (!opener() || child->isModal()) {
            child->done(Rejected);
        } else {
            child->setParent(opener(), child->windowFlags());
            child->show();
            next = child;
        }
    }
    // A screen without the keyboard leaves it where it is kept.
    if (const auto* below = qobject_cast<Screen*>(next); below && below->isKeyboardless())
        next = below->m_keeper;
    if (next)
        next->activateWindow();
    if (auto* screen = qobject_cast<Screen*>(opener())) {
        const auto resume = [screen] {
            if (screen->isVisible() && screen->openChildren().isEmpty())
                Q_EMIT screen->resumed();
        };
        QMetaObject::invokeMethod(screen, resume, Qt::QueuedConnection);
    }
}

void Screen::reject()
{
    if (m_escapeButton && m_escapeButton->isAvailable())
        m_escapeButton->click();
}

bool Screen::attempt(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        report(isVisible() ? this : opener(), error);
        return false;
    }
}

bool Screen::attemptSave(const std::function<void()>& work)
{
    const QPointer<QWidget> focus = focusWidget();
    if (attempt(work))
        return true;
    // The wait's message and the failure's took the focus for the while.
    if (focus && focus->isVisible() && focus->isEnabled())
        focus->setFocus();
    return false;
}

void Screen::setBody(QLayout* body)
{
    if (m_frame != Window)
        body->setContentsMargins(theme::Margin, theme::Margin, theme::Margin, theme::Margin);
    static_cast<QVBoxLayout*>(layout())->addLayout(body, 1);
}

void Screen::setHeading(const QString& heading)
{
    m_heading->setText(heading);
    m_heading->parentWidget()->setVisible(!heading.isEmpty());
    setAccessibleName(heading);
}

void Screen::addToHeader(QWidget* widget)
{
    m_header->addWidget(widget);
}

Button* Screen::button(const Face& face, std::function<void()> action, Button::Shape shape)
{
    auto* button = new Button(face, shape);
    on(button, &Button::clicked, std::move(action));
    return button;
}

Button* Screen::escapeButton(const Face& face, std::function<void()> action, Button::Shape shape)
{
    m_escapeButton = button(
        face, action ? std::move(action) : [this] { done(Rejected); }, shape);
    return m_escapeButton;
}

void Screen::takeHotKeysIn(QWidget* control)
{
    m_hotKeyControls << control;
    control->installEventFilter(this);
}

bool Screen::require(bool met, QWidget* control, const QString& message, Timeout timeout)
{
    if (!met) {
        inform(this, message, timeout);
        if (control)
            control->setFocus();
    }
    return met;
}

void Screen::setVisible(bool visible)
{
    if (visible)
        place();
    QDialog::setVisible(visible);
    if (!visible)
        return;
    if (m_frame == Dialog && opener() && opener()->isVisible()) {
        auto* veil = new Veil(opener(), !isModal() && !isKeyboardless());
        connect(this, &QDialog::finished, veil, [veil] { delete veil; });
    }
    if (!isKeyboardless())
        activateWindow();
    if (!std::exchange(m_opened, true))
        QMetaObject::invokeMethod(
            this, [this] { attempt([this] { opened(); }); }, Qt::QueuedConnection);
}

void Screen::keepScanOut()
{
    constexpr Timeout Lit = 800ms;
    QApplication::beep();
    m_keepingScanOut = true;
    lightScanKeptOut(true);
    if (!m_unlight) {
        m_unlight = new QTimer(this);
        m_unlight->setSingleShot(true);
        connect(m_unlight, &QTimer::timeout, this, [this] {
            m_keepingScanOut = false;
            lightScanKeptOut(false);
        });
    }
    // Each scan kept out lights it for as long again.
    m_unlight->start(Lit);
}

void Screen::lightScanKeptOut(bool)
{
    update();
}

bool Screen::eventFilter(QObject* watched, QEvent* event)
{
    const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    if (moved && isVisible() && watched == rootWindow())
        place();
    if (event->type() == QEvent::KeyPress && m_hotKeyControls.contains(watched)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat() && pressHotKey(bareKeyOf(*key)))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Screen::keyPressEvent(QKeyEvent* event)
{
    const QWidget* focus = focusWidget();
    const bool typing = focus && focus != this && !qobject_cast<const QAbstractButton*>(focus);
    if (event->isAutoRepeat())
        return;
    if (event->key() == Qt::Key_Escape)
        reject();
    else
        event->setAccepted(!typing && pressHotKey(bareKeyOf(*event)));
}

void Screen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient ground(0, 0, 0, height());
    ground.setColorAt(0, theme::Ground);
    ground.setColorAt(1, theme::DeepGround);
    painter.fillRect(rect(), ground);
    if (m_keepingScanOut) {
        constexpr int Edge = 3;
        painter.setPen(QPen(theme::Orange, Edge));
        painter.drawRect(QRectF(rect()).adjusted(Edge / 2.0, Edge / 2.0, -Edge / 2.0, -Edge / 2.0));
    } else if (m_frame == Dialog) {
        // A light edge keeps the heading apart from whatever lies beneath, the teal of the login included.
        painter.setPen(QPen(theme::Line, DialogEdge));
        painter.drawRect(QRectF(rect()).adjusted(DialogEdge / 2.0, DialogEdge / 2.0, -DialogEdge / 2.0,
                                                 -DialogEdge / 2.0));
    }
}

QWidget* Screen::opener() const
{
    return parentWidget() ? parentWidget()->window() : nullptr;
}

QWidget* Screen::rootWindow()
{
    QWidget* root = this;
    while (root->parentWidget())
        root = root->parentWidget()->window();
    return root;
}

QList<Screen*> Screen::openChildren() const
{
    QList<Screen*> children = findChildren<Screen*>(Qt::FindDirectChildrenOnly);
    children.removeIf([](const Screen* child) { return !child->isVisible(); });
    return children;
}

void Screen::place()
{
    const QRect display = rootWindow()->screen()->availableGeometry();
    const QRect stage = rootWindow() == this ? display : rootWindow()->geometry();
    if (m_frame == Full) {
        setGeometry(stage);
        return;
    }
    ensurePolished();
    layout()->activate();
    if (!testAttribute(Qt::WA_Resized))
        adjustSize();
    QRect area(QPoint(), size());
    area.moveCenter(stage.center());
    if (m_anchor) {
        area.moveTopLeft(m_anchor->mapToGlobal(QPoint(0, m_anchor->height() + 4)));
    } else if (const auto* below = qobject_cast<Screen*>(opener());
               below && below->m_frame == Dialog && !isModal()) {
        area.moveTopLeft(below->pos() + QPoint(CascadeStep, HeaderHeight));
    }
    move(keptWithin(area, display).topLeft());
}

bool Screen::pressHotKeyOf(const QKeyEvent& key)
{
    return m_frame != Window && !key.isAutoRepeat() && pressHotKey(altKeyOf(key));
}

bool Screen::pressHotKey(QChar key)
{
    for (Button* button : findChildren<Button*>()) {
        if (!key.isNull() && button->hotKey() == key && button->window() == this && button->isAvailable()) {
            button->click();
            return true;
        }
    }
    return false;
}

} // namespace tarvelo
