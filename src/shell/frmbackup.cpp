#include "shell/screens.h"
#include "shell/settings_store.h"
#include "ui/boxes.h"
#include "ui/controls.h"

namespace tarvelo {
namespace {

/// Whether `path` is `folder` or lies inside it, whether or not it exists.
bool isWithin(const QString& path, const QString& folder)
{
    if (path.trimmed().isEmpty())
        return false;
    const QDir outer(folder);
    for (QString inner = QDir::cleanPath(QDir(QDir::fromNativeSeparators(path.trimmed())).absolutePath());;
         inner = QFileInfo(inner).path()) {
        if (QDir(inner) == outer)
            return true;
        if (QFileInfo(inner).path() == inner)
            return false;
    }
}

/// Has no edit mode: each change is stored at once.
class FrmBackup : public Screen {
public:
    FrmBackup(Context& context, QWidget* parent)
        : Screen(parent, "frmbackup", "BACKUP", Dialog), m_context(context)
    {
        // A text area, so that a long path shows whole.
        m_folder->setEditable(false);
        m_folder->setFocusPolicy(Qt::NoFocus);
        m_folder->setMinimumSize(520, 64);
        m_folder->setToolTip("Doble Click para escoger la dirección del Backup");
        m_folder->setPlaceholderText(m_folder->toolTip());
        m_folder->viewport()->setCursor(Qt::PointingHandCursor);
        m_folder->viewport()->installEventFilter(this);
        on(m_active, &QCheckBox::clicked, [this](bool ticked) {
            if (!change([&] { saveBackupAtExit(m_context.store, ticked); }))
                m_active->setChecked(!ticked);
        });
        m_volver->setMinimumWidth(144);
        setBody(vbox(
            {card(vbox(
                 {field("Directorio", m_folder), m_active,
                  label(
                      "Al salir del programa en el puesto principal se copian los datos\nen una carpeta con la fecha del día, dentro de este directorio.",
                      Look::Caption)})),
             hbox({spacer(), m_volver})},
            theme::Margin));
    }

private:
    void opened() override
    {
        m_volver->setFocus();
        load();
    }

    void load()
    {
        const Contenedor settings = readContenedor(m_context.store);
        m_folder->setValue(settings.backupFolder);
        m_active->setChecked(settings.backupAtExit);
    }

    /// Shows what is stored once the change is, and returns whether it was. One that fails leaves the screen
    /// to show what it showed before, without reading again, which could only wait again.
    bool change(const std::function<void()>& write)
    {
        if (!attemptSave(write))
            return false;
        load();
        return true;
    }

    /// A copy inside the shop's folder would be lost with what it copies: the chooser opens elsewhere,
    /// and such a folder is refused.
    void chooseFolder()
    {
        const QString shop = m_context.store.installation().folder();
        const QString stored = m_folder->value();
        const QString folder =
            m_context.desktop.chooseFolder(this, isWithin(stored, shop) ? QString() : stored);
        if (folder.isEmpty())
            return;
        if (isWithin(folder, shop))
            inform(this,
                   "Escoja un directorio fuera de la carpeta de la tienda: una copia de seguridad dentro de "
                   "ella se perdería con lo que copia");
        else
            change([&] { saveBackupFolder(m_context.store, folder); });
    }

    void volver()
    {
        attempt([this] {
            if (readContenedor(m_context.store).backupFolder.isEmpty())
                saveBackupFolder(m_context.store, m_context.desktop.defaultBackupFolder());
        });
        accept();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool onFolder = watched == m_folder->viewport();
        if (onFolder && event->type() == QEvent::MouseButtonPress) {
            m_volver->setFocus();
            return true;
        }
        if (onFolder && event->type() == QEvent::MouseButtonDblClick) {
            attempt([this] { chooseFolder(); });
            m_volver->setFocus();
            return true;
        }
        return Screen::eventFilter(watched, event);
    }

    Context& m_context;
    NotesBox* m_folder = new NotesBox;
    CheckBox* m_active = new CheckBox("ACTIVAR");
    Button* m_volver = escapeButton(
        faces::Volver, [this] { volver(); }, Button::Wide);
};

} // namespace

void editBackup(Context& context, QWidget* parent)
{
    FrmBackup(context, parent).exec();
}

} // namespace tarvelo
