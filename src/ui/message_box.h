#pragma once

#include "ui/screen.h"

#include <optional>

namespace tarvelo {

struct Message {
    QString text;
    Icon icon = Icon::Information;
    Timeout timeout = {};
    /// Set for a yes/no question.
    std::optional<Answer> preset;

    friend bool operator==(const Message&, const Message&) = default;
};

/// The box behind messages.h. For its first moment it ignores Enter, which a scanner sends right after
/// the code that raised the message. When it closes, the PressGuard keeps what was meant for it from
/// the screen beneath.
class MessageBox : public Screen {
public:
    static constexpr Timeout ScannerDelay = 300ms;

    MessageBox(QWidget* parent, const Message& message);

    const Message& message() const { return m_message; }

protected:
    /// One that is not a question, with this one button, which Esc and the window manager press too.
    MessageBox(QWidget* parent, const Message& message, const Face& only);

    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual bool takesEnter() const { return m_takesEnter; }
    /// Closes it as answered, though nobody answered it: a press that follows closely was meant for it.
    void closeByItself();

private:
    void after(Timeout delay, std::function<void()> action);

    Message m_message;
    bool m_takesEnter = false;
    bool m_closedByItself = false;
};

} // namespace tarvelo
