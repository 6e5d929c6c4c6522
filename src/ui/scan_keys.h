#pragma once

#include <QString>

#include <chrono>

class QKeyEvent;

namespace tarvelo {

/// How a scanner is told from a person: by the time from key to key on the keys' own times, as the keyboard
/// stamped them, never on when the program got round to them, for a busy till may take a whole scan at once.
namespace scan_keys {

inline constexpr int LongestCode = 13;
inline constexpr int ShortestCode = 8;

/// The longest time from one key of a scan to the next. A keyboard wedge scanner sends the keys of a code
/// some 7 to 8 ms apart, now and then 16 ms; one on a slow USB port, polled every 10 ms with a press and a
/// release report for each key, some 20 ms; a scanner set to wait between characters, in steps of 10 ms,
/// or a Bluetooth reader that needs them, 35 to 60 ms. A person's keys come 100 ms and more apart, and
/// though two of them may now and then come closer, nobody types the eight or thirteen digits of a code and
/// Enter with every key this close to the one before. The margin over 60 ms is for a busy till. A person's
/// digit where a command box catches scans waits this long before it goes on, which nobody notices.
inline constexpr std::chrono::milliseconds ScanKeyGap{80};
/// The longest time from the last digit of a code typed by hand to the Enter that ends it. Whoever answers
/// what the code raised reads it first, which takes longer.
inline constexpr std::chrono::milliseconds TypedEnterGap{1000};

/// The timer that ends a scan from a scanner that sends no Enter, by this object name.
inline constexpr const char* PauseName = "scanPause";

bool isDigitKey(const QKeyEvent* key);
/// Return or Enter, with no modifier but the keypad's.
bool isEnterKey(const QKeyEvent* key);
/// A key that answers a message: its button's Enter or Space, or Esc.
bool answersMessages(const QKeyEvent* key);
/// Eight or thirteen digits that read as a label.
bool isWholeCode(const QString& digits);
/// Whether a key at `time` comes close enough after one at `last` to be the next key of a scan.
bool follows(quint64 time, quint64 last);

} // namespace scan_keys

} // namespace tarvelo
