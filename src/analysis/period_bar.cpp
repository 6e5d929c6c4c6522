#include "analysis/period_bar.h"

#include "ui/button.h"
#include "ui/calendario.h"
#include "ui/focus.h"
#include "ui/layout.h"

namespace tarvelo {
namespace {

const Face Calendarios{{}, "calendar-range", "Calendarios"};
const Face NoCalendarios{{}, "calendar-x", "No Calendarios"};

} // namespace

PeriodBar::PeriodBar(Context& context)
    : m_desktop(context.desktop), m_toggle(new Button(Calendarios)),
      m_from(new DateField(context, "CALENDARIO")), m_to(new DateField(context, "CALENDARIO"))
{
    m_periods = group(vbox({label("Periodo :", Look::Caption),
                            hbox({makePeriodButton(Period::Diario, "&DIARIO", "calendar-event"),
                                  makePeriodButton(Period::Mensual, "&MENSUAL", "calendar-week"),
                                  makePeriodButton(Period::Trimestral, "&TRIMESTRAL", "calendar3"),
                                  makePeriodButton(Period::Anual, "&ANUAL", "calendar-check")})},
                           2));
    m_range = group(evenRow({makeDateField("Desde Fecha", m_from), makeDateField("Hasta Fecha", m_to)}));
    QSizePolicy keepsItsPlace = m_toggle->sizePolicy();
    keepsItsPlace.setRetainSizeWhenHidden(true);
    m_toggle->setSizePolicy(keepsItsPlace);
    setLayout(hbox({grow(m_periods), grow(m_range), m_toggle}));
    layout()->setAlignment(m_toggle, Qt::AlignBottom);
    // One width for both modes, so that the filters beside the bar stay where they are.
    setFixedWidth(m_periods->sizeHint().width() + theme::Gap + theme::TouchSize);

    connect(m_toggle, &Button::clicked, this, [this] { setRangeMode(!m_rangeMode); });
    refresh();
}

DateRange PeriodBar::dates() const
{
    return m_period == Period::Range ? DateRange{m_from->value(), m_to->value()}
                                     : boundsOf(m_period, m_desktop.today());
}

void PeriodBar::limitToToday()
{
    m_limited = true;
    m_period = Period::Diario;
    refresh();
}

void PeriodBar::setRangeOffered(bool offered)
{
    m_rangeOffered = offered;
    refresh();
}

QWidget* PeriodBar::makePeriodButton(Period period, const QString& caption, const QString& icon)
{
    auto* button = new Button({caption, icon}, Button::Wide);
    button->setCheckable(true);
    connect(button, &Button::clicked, this, [this, period] {
        // A focus ring on another period would look like the one on show.
        if (m_periods->isAncestorOf(window()->focusWidget()))
            window()->setFocus();
        m_period = period;
        refresh();
        Q_EMIT chosen();
    });
    m_buttons[period] = button;
    return button;
}

QWidget* PeriodBar::makeDateField(const QString& caption, DateField* date)
{
    whenEntered(date->box(), [this] { Q_EMIT chosen(); });
    connect(date, &DateField::edited, this, &PeriodBar::chosen);
    connect(date, &DateField::picking, this, &PeriodBar::pickingDate);
    return field(caption, date);
}

void PeriodBar::setRangeMode(bool on)
{
    // Or hiding the control that has the focus would pass it on to a date box.
    window()->setFocus();
    m_rangeMode = on;
    if (on) {
        m_period = Period::Range;
        m_from->setValue({});
        m_to->setValue({});
    }
    refresh();
    (on ? m_from->button() : m_buttons.at(Period::Diario))->setFocus();
    Q_EMIT modeChanged();
}

void PeriodBar::refresh()
{
    for (const auto& [period, button] : m_buttons) {
        button->setChecked(period == m_period);
        button->setEnabled(period != m_period && !m_limited);
    }
    m_periods->setVisible(!m_rangeMode);
    m_range->setVisible(m_rangeMode);
    m_toggle->setFace(m_rangeMode ? NoCalendarios : Calendarios);
    m_toggle->setVisible(m_rangeMode || m_rangeOffered);
    m_toggle->setEnabled(!m_limited);
}

} // namespace tarvelo
