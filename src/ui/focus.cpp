/*
 * Turns Qt's focus and key events into what a form needs to know, whether the user has entered a
 * control or finished with it, and links controls for Tab.
 */
#include "ui/focus.h"

#include <QFocusEvent>

namespace tarvelo {
namespace {

class EntryWatcher : public QObject {
public:
    EntryWatcher(QWidget* control, std::function<void()> action)
        : QObject(control), m_action(std::move(action))
    {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason
                || reason == Qt::BacktabFocusReason)
                m_action();
        }
        // The event is only observed; the control still handles it.
        return false;
    }

private:
    std::function<void()> m_action;
};

} // namespace

void whenEntered(QWidget* control, std::function<void()> action)
{
    control->installEventFilter(new EntryWatcher(control, std::move(action)));
}

bool leavesBox(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    // Shift+Tab arrives as Key_Backtab, so going backwards does not count as finishing.
    return key == Qt::Key_Tab || key == Qt::Key_Return || key == Qt::Key_Enter;
}

void setTabChain(const QWidgetList& controls)
{
    for (qsizetype next = 1; next < controls.size(); ++next)
        QWidget::setTabOrder(controls[next - 1], controls[next]);
}

} // namespace tarvelo
