#include "ui/boxes.h"

#include "core/dates.h"
#include "ui/theme.h"

#include <QFocusEvent>
#include <QValidator>

namespace tarvelo {
namespace {

QString signMask(Sign sign)
{
    return sign == Sign::Signed ? "-?" : "";
}

/// Whether `after` is `before` with one run of characters taken out.
bool isDeletion(const QString& before, const QString& after)
{
    const auto kept = std::ranges::mismatch(before, after).in2 - after.begin();
    return after.size() < before.size() && before.endsWith(after.sliced(kept));
}

} // namespace

class MaskedBox::Validator : public QValidator {
public:
    explicit Validator(MaskedBox* box) : QValidator(box), m_box(box) {}

    State validate(QString& text, int& cursor) const override
    {
        // Only the user's edits set the modified flag; setText() clears it first.
        if (m_box->isModified() && text != m_accepted && !isDeletion(m_accepted, text)) {
            const QString tidied = m_box->tidy(text);
            if (!m_box->m_mask.match(tidied).hasMatch())
                return Invalid;
            cursor += int(tidied.size() - text.size());
            text = tidied;
        }
        m_accepted = text;
        return Acceptable;
    }

private:
    MaskedBox* m_box;
    mutable QString m_accepted;
};

MaskedBox::MaskedBox(const QString& mask) : m_mask(QRegularExpression::anchoredPattern(mask))
{
    setValidator(new Validator(this));
    setContextMenuPolicy(Qt::NoContextMenu);
}

void MaskedBox::setNarrow()
{
    setProperty("look", "narrow");
    setAlignment(Qt::AlignCenter);
    setCharacterCount(0);
}

void MaskedBox::setLarge()
{
    setProperty("look", "large");
    setMinimumHeight(56);
}

QSize MaskedBox::sizeHint() const
{
    ensurePolished();
    return {qMax(theme::TouchSize, m_characters * fontMetrics().horizontalAdvance(u'0') + 24),
            theme::TouchSize};
}

QSize MaskedBox::minimumSizeHint() const
{
    return {qMin(sizeHint().width(), m_characters == 0 ? 36 : 96), theme::TouchSize};
}

void MaskedBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    m_enteredByClick = event->reason() == Qt::MouseFocusReason;
    if (!m_interrupted || event->reason() != Qt::ActiveWindowFocusReason)
        selectAll();
}

void MaskedBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    m_interrupted = event->reason() == Qt::ActiveWindowFocusReason;
}

void MaskedBox::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    if (std::exchange(m_enteredByClick, false))
        selectAll();
}

TextBox::TextBox(int maxLength, Letters letters)
    : MaskedBox(QString("%1{0,%2}").arg(letters == Digits ? "[0-9]" : ".").arg(maxLength)), m_letters(letters)
{
    setCharacterCount(qMin(maxLength, 30));
}

void TextBox::setValue(const QString& value)
{
    setText(value);
    if (!hasFocus())
        setCursorPosition(0);
}

QString TextBox::tidy(const QString& typed) const
{
    return m_letters == Capitals ? typed.toUpper() : typed;
}

NumberBox::NumberBox(int digits, Sign sign) : MaskedBox(signMask(sign) + QString("[0-9]{0,%1}").arg(digits))
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setCharacterCount(digits + 1);
}

template <class Number>
DecimalBox<Number>::DecimalBox(int integerDigits, Sign sign)
    : MaskedBox(signMask(sign) + QString("[0-9]{0,%1}([.,][0-9]{0,2})?").arg(integerDigits))
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setCharacterCount(integerDigits + (std::is_same_v<Number, Money> ? 5 : 3));
}

template <class Number>
void DecimalBox<Number>::setValue(Number value)
{
    if constexpr (std::is_same_v<Number, Money>)
        setText(hasFocus() && !isReadOnly() ? value.toPlainString() : value.toString());
    else
        setText(value.toString());
}

template <class Number>
void DecimalBox<Number>::focusInEvent(QFocusEvent* event)
{
    reformat();
    MaskedBox::focusInEvent(event);
    selectAll();
}

template <class Number>
void DecimalBox<Number>::focusOutEvent(QFocusEvent* event)
{
    reformat();
    MaskedBox::focusOutEvent(event);
}

template <class Number>
void DecimalBox<Number>::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ReadOnlyChange)
        reformat();
    MaskedBox::changeEvent(event);
}

template <class Number>
void DecimalBox<Number>::reformat()
{
    if (!text().isEmpty())
        setValue(value());
}

template class DecimalBox<Money>;
template class DecimalBox<Percent>;

DateBox::DateBox() : MaskedBox("[0-9]{0,2}(/[0-9]{0,2}(/[0-9]{0,4})?)?")
{
    setPlaceholderText("dd/mm/aaaa");
    setCharacterCount(10);
    setMinimumWidth(112);
}

QDate DateBox::value() const
{
    return parseDate(text());
}

void DateBox::setValue(QDate date)
{
    setText(formatDate(date));
}

QString DateBox::tidy(const QString& typed) const
{
    static const QRegularExpression thirdDigit("^((?:[0-9]{1,2}/)?[0-9]{2})([0-9]+)$");
    QString text = typed;
    return text.replace(thirdDigit, "\\1/\\2").replace(thirdDigit, "\\1/\\2");
}

} // namespace tarvelo
