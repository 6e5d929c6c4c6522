#include "ui/messages.h"

#include "core/failure.h"
#include "data/store_error.h"
#include "ui/application.h"
#include "ui/message_box.h"
#include "ui/press_guard.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QStyle>
#include <QTimer>

namespace tarvelo {
namespace {

/// Of the text of a message that can be copied, which widens to its longest line up to this.
constexpr int MaxCopyableWidth = 900;

QPixmap pictureOf(Icon icon, qreal pixelRatio)
{
    constexpr int Size = 40;
    switch (icon) {
    case Icon::Information: return theme::glyph("info-circle", Size, theme::Teal, pixelRatio);
    case Icon::Question: return theme::glyph("question-circle", Size, theme::Teal, pixelRatio);
    case Icon::Exclamation: return theme::glyph("exclamation-triangle", Size, theme::Orange, pixelRatio);
    case Icon::Stop: return theme::glyph("x-octagon", Size, theme::Danger, pixelRatio);
    case Icon::None: break;
    }
    return {};
}

} // namespace

MessageBox::MessageBox(QWidget* parent, const Message& message) : MessageBox(parent, message, faces::Aceptar)
{}

MessageBox::MessageBox(QWidget* parent, const Message& message, const Face& only)
    : Screen(parent, "message", message.icon == Icon::None ? "" : "Tarvelo", Dialog), m_message(message)
{
    auto* picture = new QLabel;
    picture->setPixmap(pictureOf(message.icon, devicePixelRatio()));
    QLabel* text = label(message.text, Look::Strong);
    text->setWordWrap(true);
    int width = message.text.size() > 160 ? 640 : 440;
    if (message.copyable) {
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // The answer keeps the focus, for Enter; Ctrl+C reaches the text through it.
        text->setFocusPolicy(Qt::NoFocus);
        m_text = text;
        // An address or a path breaks nowhere, so it widens the box rather than be cut.
        text->ensurePolished();
        for (const QString& word : message.text.split(QRegularExpression("\\s+")))
            width = qMax(width, text->fontMetrics().horizontalAdvance(word) + 2);
        width = qMin(width, MaxCopyableWidth);
    }
    text->setFixedWidth(width);
    text->ensurePolished();
    text->setMinimumHeight(qMax(56, text->heightForWidth(text->width())));
    setAccessibleDescription(message.text);
    showWithoutKeyboard();

    std::vector<Button*> answers;
    if (message.preset) {
        answers = {button(
                       faces::Si, [this] { accept(); }, Button::Wide),
                   button(
                       faces::No, [this] { done(Rejected); }, Button::Wide)};
    } else {
        answers = {escapeButton(only, {}, Button::Wide)};
    }
    QHBoxLayout* row = hbox({spacer()});
    for (Button* answer : answers) {
        answer->setFixedWidth(144);
        answer->installEventFilter(this);
        row->addWidget(answer);
    }
    m_card = card(hbox({picture, grow(text)}, theme::Margin));
    setBody(vbox({m_card, row}, theme::Margin));
    answers[message.preset == Answer::No ? 1 : 0]->setMain()->setFocus();

    if (message.timeout > 0ms) {
        after(message.timeout, [this] { closeByItself(); });
    }
    if (PressGuard* guard = Application::pressGuard())
        connect(this, &QDialog::finished, guard,
                [this, guard] { guard->messageClosed(windowHandle(), m_closedByItself); });
}

void MessageBox::showEvent(QShowEvent* event)
{
    Screen::showEvent(event);
    m_keyboardless = isKeyboardless();
    if (PressGuard* guard = Application::pressGuard())
        guard->messageShown();
}

bool MessageBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && m_text
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        // What is selected, or else the whole text, as the system's own messages do.
        QGuiApplication::clipboard()->setText(m_text->hasSelectedText() ? m_text->selectedText()
                                                                        : m_message.text);
        return true;
    }
    if (event->type() == QEvent::KeyPress && !takesEnter()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return Screen::eventFilter(watched, event);
}

void MessageBox::lightScanKeptOut(bool lit)
{
    m_card->setProperty("alert", lit);
    m_card->style()->unpolish(m_card);
    m_card->style()->polish(m_card);
}

void MessageBox::closeByItself()
{
    // Its time may run out after the user answered it, while it is being put away.
    if (!isVisible())
        return;
    m_closedByItself = true;
    handKeyboardBack();
    accept();
}

void MessageBox::after(Timeout delay, std::function<void()> action)
{
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, std::move(action));
    timer->start(delay);
}

void MessageBox::handKeyboardBack()
{
    if (m_keyboardless)
        return;
    // Before the window goes: the window system would otherwise leave the keyboard nowhere until the program
    // activates the next, and lose what is typed meanwhile, such as the rest of a scan.
    if (QWidget* opener = parentWidget() ? parentWidget()->window() : nullptr;
        opener && opener->windowHandle())
        opener->windowHandle()->requestActivate();
}

void MessageBox::putAway()
{
    // Without the keyboard no key was ever sent to its window.
    if (m_keyboardless) {
        deleteLater();
        return;
    }
    QTimer::singleShot(PressGuard::Moment, this, &QObject::deleteLater);
    // One with a parent goes with it at the latest.
    if (!parentWidget())
        Application::deleteAtTheEnd(this);
}

void tell(QWidget* parent, Icon icon, const QString& text, Timeout timeout)
{
    auto* box = new MessageBox(parent, {text, icon, timeout});
    box->exec();
    box->putAway();
}

bool confirm(QWidget* parent, const QString& question, Icon icon, Answer preset)
{
    auto* box = new MessageBox(parent, {question, icon, {}, preset});
    const bool yes = box->exec() == QDialog::Accepted;
    box->putAway();
    return yes;
}

void report(QWidget* parent, const std::exception& error)
{
    if (dynamic_cast<const WaitAbandoned*>(&error))
        return;
    const auto* failure = dynamic_cast<const Failure*>(&error);
    if (!failure) {
        tell(parent, Icon::Stop, QString("Se ha producido un error inesperado (%1)").arg(error.what()));
        return;
    }
    inform(parent, failure->text());
    if (const QString advice = failure->advice(); !advice.isEmpty())
        tell(parent, Icon::Question, advice);
}

} // namespace tarvelo
