#pragma once

#include "ui/boxes.h"
#include "ui/context.h"

namespace tarvelo {

class Button;

/// The date picker, under `box` and always on today. A double click chooses; SALIR gives the empty date.
QDate calendario(Context& context, QWidget* box);

/// The calendar of the desk tools, which only shows today's month.
void calendarios(Context& context, QWidget* parent);

/// A date box with a button that fills it from the date picker.
class DateField : public QWidget {
    Q_OBJECT

public:
    /// `tooltip` is the button's.
    DateField(Context& context, const QString& tooltip);

    DateBox* box() const { return m_box; }
    Button* button() const { return m_button; }
    QDate value() const { return m_box->value(); }
    void setValue(QDate date) { m_box->setValue(date); }

Q_SIGNALS:
    /// The picker is about to open.
    void picking();
    /// The user typed in the box or left the picker.
    void edited();

private:
    DateBox* m_box = new DateBox;
    Button* m_button;
};

} // namespace tarvelo
