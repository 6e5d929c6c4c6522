/*
 * Stateless tests on a key press, its text or its time, by which ScanHolder holds, drops or passes
 * keys.
 */
#include "ui/scan_keys.h"

#include "core/barcode.h"

#include <QKeyEvent>

namespace tarvelo {
namespace scan_keys {

bool isDigitKey(const QKeyEvent* key)
{
    // Goes by the text typed, not the key code, so the keypad's digits count too.
    return key->text().size() == 1 && key->text().front().isDigit();
}

bool isEnterKey(const QKeyEvent* key)
{
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    return plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
}

bool answersMessages(const QKeyEvent* key)
{
    return isEnterKey(key) || key->key() == Qt::Key_Space || key->key() == Qt::Key_Escape;
}

bool isWholeCode(const QString& digits)
{
    // The length is tested first, so decodeBarcode() is called only for 8 or 13 characters.
    return (digits.size() == ShortestCode || digits.size() == LongestCode) && decodeBarcode(digits);
}

bool follows(quint64 time, quint64 last)
{
    // A gap of 80 ms still follows, 81 does not, nor does an earlier time.
    return time >= last && time - last <= quint64(ScanKeyGap.count());
}

} // namespace scan_keys
} // namespace tarvelo
