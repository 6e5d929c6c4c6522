/*
 * Provides input controls that report what the user did through signals and leave the response to
 * whoever is connected. PressBox turns a click or the space bar into pressed(), and ReturningList
 * tells when the user is done with it, so that the focus can be sent elsewhere.
 */
#include "purchases/purchase_controls.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace tarvelo {

PressBox::PressBox(int characters) : MaskedBox({})
{
    setCharacterCount(characters);
}

void PressBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && !isReadOnly())
        Q_EMIT pressed();
    else
        event->ignore();
}

void PressBox::mouseReleaseEvent(QMouseEvent* event)
{
    MaskedBox::mouseReleaseEvent(event);
    if (!isReadOnly())
        Q_EMIT pressed();
}

void ReturningList::hidePopup()
{
    const bool wasOpen = view()->isVisible();
    ChoiceBox::hidePopup();
    // Queued, because the entry that closed the list is not yet the current one.
    if (wasOpen)
        QMetaObject::invokeMethod(this, &ReturningList::left, Qt::QueuedConnection);
}

bool ReturningList::focusNextPrevChild(bool next)
{
    // Only a forward Tab on a usable list becomes left(); Shift+Tab moves the focus as usual.
    if (!next || !isEnabled() || !isVisible())
        return ChoiceBox::focusNextPrevChild(next);
    Q_EMIT left();
    return true;
}

void offerPaymentForms(ChoiceBox* list, const NamedList& forms, const QString& current)
{
    list->setEntries(forms);
    if (!current.isEmpty() && list->findText(current) < 0)
        list->addItem(current);
    list->selectName(current);
}

} // namespace tarvelo
