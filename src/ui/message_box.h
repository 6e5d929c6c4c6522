#pragma once

#include "ui/screen.h"

#include <optional>

class QLabel;
class QTimer;

namespace tarvelo {

struct Message {
    QString text;
    Icon icon = Icon::Information;
    Timeout timeout = {};
    /// Set for a yes/no question.
    std::optional<Answer> preset;
    /// Whether its text can be selected and copied, for an address or a file's place that it gives.
    bool copyable = false;

    friend bool operator==(const Message&, const Message&) = default;
};

/// The box behind messages.h. It shows without taking the keyboard from the screen beneath, whose keys the
/// PressGuard hands it (see Screen::exec()). On a screen with a command box, a scan while it shows is the
/// screen's (see CommandBox::catchScans()). The ScanHolder keeps from it the Enter of the code that raised
/// it, and the PressGuard the rest of the gesture that opened it, and what was meant for it from the screen
/// beneath when it closes.
class MessageBox : public Screen {
public:
    MessageBox(QWidget* parent, const Message& message);

    const Message& message() const { return m_message; }

    /// Whether a scan may close it as read, to be read by the screen beneath: a message with one button
    /// may, a question may not.
    virtual bool givesWayToScans() const { return !m_message.preset; }
    /// Closes it as its button does, for a scan that the screen beneath is to read.
    void closeAsRead()
    {
        handKeyboardBack();
        accept();
    }
    /// Deletes it once it has closed: at once if it showed without the keyboard, else only a moment later.
    /// The window system may already have sent keys to the window of one that took the keyboard, which the
    /// program gets to only after the close, such as the rest of a scan: Qt drops those of a window that is
    /// gone, while those of a hidden one reach the ScanHolder, which hands a scan among them to the window in
    /// front and drops the rest.
    void putAway();

protected:
    /// One that is not a question, with this one button, which Esc and the window manager press too.
    MessageBox(QWidget* parent, const Message& message, const Face& only);

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual bool takesEnter() const { return true; }
    /// Its card's frame.
    void lightScanKeptOut(bool lit) override;
    /// Closes it as answered, though nobody answered it: a press that follows closely was meant for it.
    void closeByItself();

private:
    /// Gives the keyboard to the window that opened it, as it closes without a click.
    void handKeyboardBack();
    void after(Timeout delay, std::function<void()> action);

    Message m_message;
    QWidget* m_card = nullptr;
    /// The text, while it can be copied.
    QLabel* m_text = nullptr;
    bool m_closedByItself = false;
    /// It showed without taking the keyboard.
    bool m_keyboardless = false;
};

} // namespace tarvelo
