#include "masters/record_screen.h"

#include "data/lookups.h"

namespace tarvelo {

RecordScreen::RecordScreen(Context& context, QWidget* parent, const Setup& setup)
    : Screen(parent, setup.name, setup.heading, setup.frame), m_context(context), m_setup(setup)
{
    // The other buttons stay under the user's finger while BUSCAR is hidden.
    QSizePolicy policy = m_buscar->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    m_buscar->setSizePolicy(policy);
}

void RecordScreen::setForm(Cell form, Button* extra)
{
    std::vector<QWidget*> buttons{m_buscar,  m_nuevo,    m_modificar, m_eliminar,
                                  m_guardar, m_cancelar, m_volver};
    if (extra)
        buttons.insert(buttons.end() - 1, extra);
    setBody(vbox({grow(form), evenRow(buttons)}, theme::Margin));
}

int RecordScreen::run(Mode mode)
{
    m_mode = mode;
    refresh();
    return exec();
}

void RecordScreen::opened()
{
    if (m_mode == Mode::CreateOne) {
        nuevo();
    } else if (m_mode == Mode::View) {
        showRecord(m_key);
        m_volver->setFocus();
    } else {
        m_buscar->setFocus();
    }
}

void RecordScreen::enter(State state)
{
    // Or Qt would pass the focus on from whatever is disabled next, to any control at all.
    setFocus();
    m_state = state;
    refresh();
}

void RecordScreen::showRecord(int key)
{
    m_key = load(key) ? key : 0;
    enter(m_key ? State::Shown : State::Empty);
}

void RecordScreen::settleOn(int key)
{
    showRecord(key);
    if (m_mode == Mode::CreateOne || (m_mode == Mode::Pick && m_key))
        accept();
    else
        focusNuevo();
}

void RecordScreen::buscar()
{
    showRecord(0);
    m_buscar->setFocus();
    search();
}

void RecordScreen::nuevo()
{
    showRecord(0);
    loadNew();
    enter(State::Editing);
    firstBox()->setFocus();
}

void RecordScreen::modificar()
{
    if (!mayModify())
        return;
    enter(State::Editing);
    if (!m_setup.modifyWarning.isEmpty())
        tell(this, Icon::Stop, m_setup.modifyWarning);
    firstBox()->setFocus();
}

void RecordScreen::eliminar()
{
    if (mayDelete()) {
        showRecord(m_key);
        if (!m_key) {
            inform(this, m_setup.nothingSelected);
        } else if (confirm(this, m_setup.deleteQuestion)) {
            attempt([this] { remove(); });
            showRecord(0);
        }
    }
    m_buscar->setFocus();
}

void RecordScreen::remove()
{
    deleteRow(store(), m_setup.table, m_key);
}

void RecordScreen::guardar()
{
    if (!validate())
        return;
    int saved = 0;
    if (!attemptSave([&] { saved = save(); }))
        return;
    // Leave editing first: should the record fail to be read back, GUARDAR must not store it twice.
    showRecord(0);
    settleOn(saved);
}

void RecordScreen::cancelar()
{
    settleOn(0);
}

void RecordScreen::refresh()
{
    const bool free = !isEditing() && m_mode != Mode::View;
    m_buscar->setVisible(!isEditing());
    m_buscar->setEnabled(free);
    m_nuevo->setEnabled(free && mayCreate());
    m_modificar->setEnabled(isMaintaining());
    m_eliminar->setEnabled(isMaintaining());
    m_guardar->setEnabled(isEditing());
    m_cancelar->setEnabled(isEditing());
    m_volver->setEnabled(!isEditing());
    refreshForm();
}

void RecordScreen::setEditable(std::initializer_list<QLineEdit*> boxes, bool editable)
{
    for (QLineEdit* box : boxes) {
        box->setReadOnly(!editable);
        box->setFocusPolicy(editable ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

QLayout* RecordScreen::besideField(Button* button)
{
    QVBoxLayout* column = vbox({button});
    column->setAlignment(Qt::AlignBottom);
    return column;
}

void RecordScreen::linkProvince(TextBox* postalCode, TextBox* province)
{
    setEditable({province}, false);
    on(postalCode, &QLineEdit::textEdited,
       [this, province](const QString& typed) { province->setValue(provinceOf(store(), typed)); });
}

} // namespace tarvelo
