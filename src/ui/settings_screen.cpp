#include "ui/settings_screen.h"

namespace tarvelo {

void askToConfigure(QWidget* parent, const QString& message)
{
    inform(parent, message, 4000ms);
}

SettingsScreen::SettingsScreen(Context& context, QWidget* parent, SetupMode mode, const Setup& setup)
    : Screen(parent, setup.name, setup.heading, setup.frame), m_context(context), m_mode(mode)
{
    if (!setup.lockedTable.isEmpty())
        m_lock.emplace(context.store.installation(), setup.lockedTable);
}

void SettingsScreen::setForm(QLayout* form)
{
    setBody(vbox({grow(form), evenRow({m_modificar, m_guardar, m_cancelar, m_volver})}, theme::Margin));
}

void SettingsScreen::opened()
{
    refresh();
    m_modificar->setFocus();
    load();
    if (isFirstRun())
        modificar();
}

void SettingsScreen::modificar()
{
    if (m_lock) {
        store().waitFor(*m_lock, AdvisoryLock::Exclusive);
        // Whoever held the lock may have changed the record.
        load();
    }
    m_editing = true;
    refresh();
    editingStarted();
}

void SettingsScreen::guardar()
{
    if (validate() && attemptSave([this] { save(); }))
        finishEditing();
}

void SettingsScreen::finishEditing()
{
    m_editing = false;
    if (m_lock)
        m_lock->unlock();
    if (isFirstRun()) {
        accept();
        return;
    }
    refresh();
    m_modificar->setFocus();
    load();
}

void SettingsScreen::refresh()
{
    setEditable(m_editing);
    m_guardar->setEnabled(m_editing);
    m_cancelar->setEnabled(m_editing);
    m_modificar->setEnabled(!m_editing);
    m_volver->setEnabled(!m_editing);
}

} // namespace tarvelo
