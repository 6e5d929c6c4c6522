#pragma once

#include "masters/master_table.h"
#include "ui/boxes.h"
#include "ui/context.h"
#include "ui/screen.h"

namespace tarvelo {

/// The screen of every master file: one record at a time, under BUSCAR, NUEVO, MODIFICAR, ELIMINAR, GUARDAR,
/// CANCELAR and VOLVER. A subclass supplies the form and its rules; a caller opens it in one of four ways:
///     FrmBanco(context, parent).pick<BankCode>()
///
/// When save() throws, the failure is shown and the screen stays as it was, editing what was typed; when
/// remove() throws, the failure is shown and the screen is left empty, as after CANCELAR.
class RecordScreen : public Screen {
public:
    void maintain() { run(Mode::Maintain); }
    /// Starts with NUEVO and closes after GUARDAR or CANCELAR.
    void createOne() { run(Mode::CreateOne); }

    /// Answers with the record that the user clicks or creates.
    template <class Key>
    std::optional<Key> pick()
    {
        return run(Mode::Pick) == Accepted ? std::optional(Key(m_key)) : std::nullopt;
    }

    /// Shows that record and allows nothing else.
    template <class Tag>
    void view(Code<Tag> code)
    {
        m_key = code.value();
        run(Mode::View);
    }

protected:
    enum class Mode { Maintain, Pick, View, CreateOne };
    enum class State { Empty, Searching, Shown, Editing };

    struct Setup {
        QString name;
        QString heading;
        MasterTable table;
        /// Empty where MODIFICAR gives no warning.
        QString modifyWarning;
        QString deleteQuestion;
        /// For a record that another workstation has deleted first.
        QString nothingSelected;
        Frame frame = Full;
    };

    RecordScreen(Context& context, QWidget* parent, const Setup& setup);

    /// Puts the form above the buttons. `extra` stands before VOLVER.
    void setForm(Cell form, Button* extra = nullptr);

    /// Fills the form with the stored record and returns true; without one, empties it.
    virtual bool load(int key) = 0;
    /// Enables and shows what state() calls for.
    virtual void refreshForm() = 0;
    /// What BUSCAR does once the screen is empty.
    virtual void search() = 0;
    /// Fills the emptied form with what a new record starts with.
    virtual void loadNew() {}
    /// Takes the focus when editing starts.
    virtual QWidget* firstBox() const = 0;
    /// See Screen::require.
    virtual bool validate() = 0;
    /// Stores the form and returns its key.
    virtual int save() = 0;
    virtual void remove();

    virtual bool mayCreate() const { return true; }
    /// These two tell the user why when they refuse.
    virtual bool mayModify() { return true; }
    virtual bool mayDelete() { return true; }

    void opened() override;
    void enter(State state);
    void showRecord(int key);
    /// Shows a record that the user clicked or saved; that ends a pick.
    void settleOn(int key);
    void focusNuevo() { m_nuevo->setFocus(); }
    void focusGuardar() { m_guardar->setFocus(); }

    /// Boxes that cannot be typed into are passed over by Tab.
    static void setEditable(std::initializer_list<QLineEdit*> boxes, bool editable);
    /// Stands a picture button level with the box of the field() before it.
    static QLayout* besideField(Button* button);
    /// Keeps `province` filled from what is typed as the postal code.
    void linkProvince(TextBox* postalCode, TextBox* province);

    Context& context() const { return m_context; }
    Store& store() const { return m_context.store; }
    Mode mode() const { return m_mode; }
    State state() const { return m_state; }
    bool isEditing() const { return m_state == State::Editing; }
    /// Whether a record is on show that the user is free to act on.
    bool isMaintaining() const { return m_state == State::Shown && m_mode == Mode::Maintain; }

private:
    int run(Mode mode);
    void buscar();
    void nuevo();
    void modificar();
    void eliminar();
    void guardar();
    void cancelar();
    void refresh();

    Context& m_context;
    const Setup m_setup;
    Mode m_mode = Mode::Maintain;
    State m_state = State::Empty;
    /// Of the record on show or being modified.
    int m_key = 0;

    Button* m_buscar = button(faces::Buscar, [this] { buscar(); });
    Button* m_nuevo = button(faces::Nuevo, [this] { nuevo(); });
    Button* m_modificar = button(faces::Modificar, [this] { modificar(); });
    Button* m_eliminar = button(faces::Eliminar, [this] { eliminar(); });
    Button* m_guardar = button(faces::Guardar, [this] { guardar(); })->setMain();
    Button* m_cancelar = button(faces::Cancelar, [this] { cancelar(); });
    Button* m_volver = escapeButton();
};

} // namespace tarvelo
