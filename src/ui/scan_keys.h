#pragma once

#include <QString>

#include <chrono>

class QKeyEvent;

namespace tarvelo {

/// How a scanner is told from a person, for every part of the program that has to know: the command boxes
/// that take a scan out of the box it went into, and the PressGuard that lets a scan through the moment
/// after a message. Both measure the time from key to key on the keys' own times, as the keyboard stamped
/// them, never on when the program got round to them: a busy till may take a whole scan at once.
namespace scan_keys {

inline constexpr int LongestCode = 13;
inline constexpr int ShortestCode = 8;

/// The longest time from one key of a scan to the next. A keyboard wedge scanner sends the keys of a code
/// some 7 to 8 ms apart, now and then 16 ms; one on a slow USB port, polled every 10 ms with a press and a
/// release report for each key, some 20 ms. A person's keys come 100 ms and more apart, and though two of
/// them may now and then come closer, nobody types the eight or thirteen digits of a code and Enter with
/// every key this close to the one before. The margin over 20 ms is for a busy till.
inline constexpr std::chrono::milliseconds ScanKeyGap{40};

/// The timers that end a scan from a scanner that sends no Enter, by this object name.
inline constexpr const char* PauseName = "scanPause";

bool isDigitKey(const QKeyEvent* key);
/// Return or Enter, with no modifier but the keypad's.
bool isEnterKey(const QKeyEvent* key);
/// Eight or thirteen digits that read as a label.
bool isWholeCode(const QString& digits);
/// Whether a key at `time` comes close enough after one at `last` to be the next key of a scan.
bool follows(quint64 time, quint64 last);

} // namespace scan_keys
} // namespace tarvelo
