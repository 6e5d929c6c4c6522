#include "ui/calendario.h"

#include "ui/screen.h"

#include <QCalendarWidget>
#include <QTextCharFormat>
#include <QToolButton>

namespace tarvelo {
namespace {

class CalendarScreen : public Screen {
public:
    CalendarScreen(QWidget* parent, const QString& name, const Face& exit, QDate today)
        : Screen(parent, name, "CALENDARIO", Dialog)
    {
        m_month->setAccessibleName("CALENDARIO");
        m_month->setFirstDayOfWeek(Qt::Monday);
        m_month->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        // Dates are typed in the box itself. The month's own typing popup also leaks when the month closes
        // while it is open.
        m_month->setDateEditEnabled(false);
        m_month->setSelectedDate(today);
        m_month->setMinimumSize(8 * theme::TouchSize, 8 * theme::TouchSize);
        QTextCharFormat weekend;
        weekend.setForeground(theme::Orange);
        m_month->setWeekdayTextFormat(Qt::Saturday, weekend);
        m_month->setWeekdayTextFormat(Qt::Sunday, weekend);
        decorate("qt_calendar_prevmonth", "chevron-left", "MES ANTERIOR");
        decorate("qt_calendar_nextmonth", "chevron-right", "MES SIGUIENTE");
        m_exit = escapeButton(exit, {}, Button::Wide);
        setBody(vbox({m_month, m_exit}));
    }

    QDate pick(QWidget* box)
    {
        setAnchor(box);
        connect(m_month, &QCalendarWidget::activated, this, &QDialog::accept);
        m_month->setFocus();
        return exec() == Accepted ? m_month->selectedDate() : QDate();
    }

    void view()
    {
        m_month->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_month->setFocusPolicy(Qt::NoFocus);
        for (QWidget* control : m_month->findChildren<QWidget*>())
            control->setFocusPolicy(Qt::NoFocus);
        for (const char* arrow : {"qt_calendar_prevmonth", "qt_calendar_nextmonth"})
            m_month->findChild<QToolButton*>(arrow)->hide();
        m_exit->setFocus();
        exec();
    }

private:
    void decorate(const char* name, const QString& icon, const QString& tooltip)
    {
        auto* arrow = m_month->findChild<QToolButton*>(name);
        arrow->setIcon(theme::icon(icon));
        arrow->setToolTip(tooltip);
        arrow->setAccessibleName(tooltip);
    }

    QCalendarWidget* m_month = new QCalendarWidget;
    Button* m_exit;
};

} // namespace

QDate calendario(Context& context, QWidget* box)
{
    return CalendarScreen(box, "calendario", {"&SALIR", "box-arrow-left"}, context.desktop.today()).pick(box);
}

void calendarios(Context& context, QWidget* parent)
{
    CalendarScreen(parent, "calendarios", {"&Salir", "box-arrow-left"}, context.desktop.today()).view();
}

DateField::DateField(Context& context, const QString& tooltip)
    : m_button(new Button({{}, "calendar3", tooltip}))
{
    setLayout(hbox({grow(m_box), m_button}, 4));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFocusProxy(m_box);
    connect(m_box, &QLineEdit::textEdited, this, &DateField::edited);
    connect(m_button, &Button::clicked, this, [this, &context] {
        Q_EMIT picking();
        m_box->setValue(calendario(context, m_box));
        m_box->setFocus();
        Q_EMIT edited();
    });
}

} // namespace tarvelo
