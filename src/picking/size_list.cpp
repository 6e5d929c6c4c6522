#include "picking/size_list.h"

#include <QFocusEvent>

namespace tarvelo {

SizeList::SizeList()
{
    setMinimumWidth(88);
}

void SizeList::open()
{
    setFocus();
    if (count() > 0)
        showPopup();
}

void SizeList::focusInEvent(QFocusEvent* event)
{
    ChoiceBox::focusInEvent(event);
    // A click opens it anyway, and the focus also comes back here whenever the list closes.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        open();
}

} // namespace tarvelo
