#include "ui/scroll_buttons.h"

#include "ui/button.h"
#include "ui/grid.h"
#include "ui/layout.h"

#include <QScrollBar>

namespace tarvelo {

ScrollButtons::ScrollButtons(Grid* grid)
{
    const auto scroller = [this, grid](const Face& face, QScrollBar::SliderAction step) {
        auto* button = new Button(face);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
        connect(button, &Button::clicked, this, [this, grid, step] {
            grid->verticalScrollBar()->triggerAction(step);
            Q_EMIT pressed();
        });
        return button;
    };
    setLayout(vbox({scroller({"", "chevron-up", "Subir"}, QScrollBar::SliderSingleStepSub),
                    scroller({"", "chevron-down", "Bajar"}, QScrollBar::SliderSingleStepAdd)}));
}

} // namespace tarvelo
