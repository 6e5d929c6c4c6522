#pragma once

#include "core/money.h"

#include <QDate>
#include <QLineEdit>
#include <QRegularExpression>

// One-line boxes. A mask limits only what is typed: a stored value outside it is shown whole and kept.
// Each selects its text when it gets the focus. React to textEdited, which only the user sets off.

namespace tarvelo {

class MaskedBox : public QLineEdit {
public:
    /// `mask` is a regular expression for every text on the way to a complete entry.
    explicit MaskedBox(const QString& mask);

    /// For a row of many small boxes, such as one per size.
    void setNarrow();
    /// For the one figure that a dialog with a number pad is about; a box of a form keeps the common type.
    void setLarge();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    /// Rewrites what was typed before the mask is tested.
    virtual QString tidy(const QString& typed) const { return typed; }
    void setCharacterCount(int characters) { m_characters = characters; }

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    class Validator;

    QRegularExpression m_mask;
    int m_characters = 12;
    bool m_enteredByClick = false;
    /// The focus left for another window, and typing will go on where it was.
    bool m_interrupted = false;
};

class TextBox : public MaskedBox {
public:
    enum Letters { Capitals, AsTyped, Digits };

    explicit TextBox(int maxLength, Letters letters = Capitals);

    /// Without blanks at either end.
    QString value() const { return text().trimmed(); }
    bool isBlank() const { return value().isEmpty(); }
    /// Shows the text from its beginning.
    void setValue(const QString& value);

protected:
    QString tidy(const QString& typed) const override;

private:
    Letters m_letters;
};

enum class Sign { Unsigned, Signed };

/// A whole number; 0 when empty.
class NumberBox : public MaskedBox {
public:
    explicit NumberBox(int digits, Sign sign = Sign::Unsigned);

    int value() const { return text().toInt(); }
    void setValue(int value) { setText(QString::number(value)); }
};

/// Money or Percent, typed with a comma or a point; 0 when empty.
template <class Number>
class DecimalBox : public MaskedBox {
public:
    explicit DecimalBox(int integerDigits, Sign sign = Sign::Unsigned);

    Number value() const { return Number::parse(text()).value_or(Number()); }
    void setValue(Number value);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void reformat();
};
using MoneyBox = DecimalBox<Money>;
using PercentBox = DecimalBox<Percent>;

/// Day/month/year; the slashes type themselves.
class DateBox : public MaskedBox {
public:
    DateBox();

    /// The empty date until a whole, valid one is typed.
    QDate value() const;
    void setValue(QDate date);

protected:
    QString tidy(const QString& typed) const override;
};

} // namespace tarvelo
