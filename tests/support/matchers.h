#pragma once

#include "core/money.h"
#include "ui/message_box.h"

#include <gmock/gmock.h>

// How GoogleTest shows our values, and matchers for them.

/// Skips a test that reads its results with Linux programs, where they cannot run: a Windows program, even
/// under Wine, cannot start a Linux one and wait for what it writes.
#ifdef Q_OS_WIN
#define NEEDS_LINUX_TOOLS(tools) GTEST_SKIP() << "Needs the Linux tools " tools
#else
#define NEEDS_LINUX_TOOLS(tools) static_cast<void>(0)
#endif

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(QDate date, std::ostream* out)
{
    *out << date.toString(Qt::ISODate).toStdString();
}

namespace tarvelo {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

inline void PrintTo(Money amount, std::ostream* out)
{
    *out << amount.toString().toStdString();
}

inline void PrintTo(Percent rate, std::ostream* out)
{
    *out << rate.toString().toStdString() << " %";
}

inline void PrintTo(const Message& message, std::ostream* out)
{
    *out << '"' << message.text.toStdString() << "\" icon " << int(message.icon) << ", "
         << message.timeout.count() << " ms, preset " << (message.preset ? int(*message.preset) : -1)
         << (message.copyable ? ", copyable" : "");
}

/// A QString that contains the text.
MATCHER_P(HasText, text, "")
{
    return arg.contains(text);
}

/// The information box that reports a write broken by StoreTest::breakTable.
MATCHER(IsStoreFailure, "")
{
    return arg.text.contains("disco averiado") && arg.icon == Icon::Information && arg.timeout == 0ms;
}

// The messages to compare with what Driver::acknowledge and Driver::answer return.
inline Message information(const QString& text, Timeout timeout = {})
{
    return {text, Icon::Information, timeout};
}
inline Message exclamation(const QString& text, Timeout timeout = {})
{
    return {text, Icon::Exclamation, timeout};
}
inline Message stop(const QString& text)
{
    return {text, Icon::Stop};
}
inline Message question(const QString& text, Icon icon = Icon::Question, Answer preset = Answer::Yes)
{
    return {text, icon, {}, preset};
}

} // namespace tarvelo
