#pragma once

#include <QString>

#include <chrono>
#include <exception>
#include <functional>

class QWidget;

// All of these wait until their box has closed. Never call one inside a Transaction.

namespace tarvelo {

using namespace std::chrono_literals;

enum class Icon { None, Information, Exclamation, Question, Stop };
enum class Answer { Yes, No };

/// How long a message stays before it closes itself; zero waits for the user.
using Timeout = std::chrono::milliseconds;

/// A box with no icon has no title either.
void tell(QWidget* parent, Icon icon, const QString& text, Timeout timeout = {});
inline void inform(QWidget* parent, const QString& text, Timeout timeout = {})
{
    tell(parent, Icon::Information, text, timeout);
}
inline void warn(QWidget* parent, const QString& text, Timeout timeout = {})
{
    tell(parent, Icon::Exclamation, text, timeout);
}

/// Asks yes or no. `preset` is the button that Enter presses.
bool confirm(QWidget* parent, const QString& question, Icon icon = Icon::Question,
             Answer preset = Answer::Yes);

/// Shows a Failure's own text, and anything else as an unexpected error; nothing for a wait that the user
/// gave up, which has nothing to mend.
void report(QWidget* parent, const std::exception& error);

} // namespace tarvelo
