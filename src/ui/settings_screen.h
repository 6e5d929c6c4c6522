#pragma once

#include "ui/context.h"
#include "ui/screen.h"

namespace tarvelo {

/// In first-run mode a set-up screen opens ready for editing and closes after GUARDAR or CANCELAR.
enum class SetupMode { Normal, FirstRun };

/// Asks the user to set something up, as each step of the first run does before its screen opens.
void askToConfigure(QWidget* parent, const QString& message);
/// The step of the label layouts; a label job asks the same while its kind has none.
inline constexpr const char* ConfigureLabels = "CONFIGURE LAS ETIQUETAS DEL INVENTARIO";

/// A screen over one shared settings record: MODIFICAR, GUARDAR, CANCELAR and VOLVER.
/// When save() throws, the failure is shown and the screen stays in edit mode.
class SettingsScreen : public Screen {
protected:
    struct Setup {
        QString name;
        QString heading;
        /// The settings table that is locked against other workstations while editing; empty for none.
        QString lockedTable;
        Frame frame = Dialog;
    };

    SettingsScreen(Context& context, QWidget* parent, SetupMode mode, const Setup& setup);

    /// Puts the form above the four buttons.
    void setForm(QLayout* form);

    /// Shows the stored record.
    virtual void load() = 0;
    virtual void setEditable(bool editable) = 0;
    /// Runs after MODIFICAR: the place for a warning and for the focus.
    virtual void editingStarted() {}
    /// See Screen::require.
    virtual bool validate() { return true; }
    /// Writes this screen's own columns.
    virtual void save() = 0;

    Context& context() const { return m_context; }
    Store& store() const { return m_context.store; }
    bool isEditing() const { return m_editing; }
    bool isFirstRun() const { return m_mode == SetupMode::FirstRun; }

    void opened() override;

private:
    void modificar();
    void guardar();
    void finishEditing();
    void refresh();

    Context& m_context;
    const SetupMode m_mode;
    std::optional<AdvisoryLock> m_lock;
    bool m_editing = false;
    Button* m_modificar = button(faces::Modificar, [this] { modificar(); });
    Button* m_guardar = button(faces::Guardar, [this] { guardar(); })->setMain();
    Button* m_cancelar = button(faces::Cancelar, [this] { finishEditing(); });
    Button* m_volver = escapeButton();
};

} // namespace tarvelo
