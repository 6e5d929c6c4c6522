#pragma once

#include <QString>

namespace tarvelo {

/// An EAN symbol as the text that label layouts draw bars from, or the reason why there is none.
///
/// Digits are written '0'-'9' in set A, 'A'-'J' in set B and 'a'-'j' in set C; '!' is an outer guard and
/// '-' the centre guard. The leading digit of an EAN-13, which has no bars, is '#' to ','.
struct EanText {
    QString text;
    /// To be shown in a plain message when text is empty.
    QString refusal;
};

/// Takes 12 digits and adds the check digit. Any other character counts as 0.
EanText strToEan13(const QString& code);
/// The same for 7 digits.
EanText strToEan8(const QString& code);

/// The digits of a symbol, check digit included, as a scanner types them.
QString eanDigits(const QString& text);
/// The modules of a symbol from left to right: '1' for a bar, '0' for a space.
QString eanModules(const QString& text);

} // namespace tarvelo
