#pragma once

#include "analysis/period.h"
#include "ui/context.h"

#include <QWidget>

namespace tarvelo {

class Button;
class DateField;

/// The four period buttons and, in their place in range mode, the two date boxes.
class PeriodBar : public QWidget {
    Q_OBJECT

public:
    explicit PeriodBar(Context& context);

    /// It stays Range after the range mode is left, until a period button is pressed.
    Period period() const { return m_period; }
    /// The period's days as of this moment.
    DateRange dates() const;
    bool isRangeMode() const { return m_rangeMode; }

    /// Puts the bar on today, for good.
    void limitToToday();
    /// Whether "Calendarios" is offered.
    void setRangeOffered(bool offered);

Q_SIGNALS:
    /// The user asks to see dates().
    void chosen();
    /// The user entered or left the range mode.
    void modeChanged();
    void pickingDate();

private:
    QWidget* makePeriodButton(Period period, const QString& caption, const QString& icon);
    QWidget* makeDateField(const QString& caption, DateField* date);
    void setRangeMode(bool on);
    void refresh();

    Desktop& m_desktop;
    Period m_period = Period::None;
    bool m_rangeMode = false;
    bool m_rangeOffered = true;
    bool m_limited = false;

    std::map<Period, Button*> m_buttons;
    Button* m_toggle;
    DateField* m_from;
    DateField* m_to;
    QWidget* m_periods;
    QWidget* m_range;
};

} // namespace tarvelo
