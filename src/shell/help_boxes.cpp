#include "shell/contacts.h"
#include "shell/screens.h"

namespace tarvelo {
namespace {

constexpr auto Version = "2014";
constexpr auto LegalNotice = "© Tarvelo Software. Todos los derechos reservados.";

QWidget* line(const QString& caption, const QString& value)
{
    auto* readout = new Readout(caption);
    readout->setText(value);
    return readout;
}

/// A dialog of contacts and links, with the focus on its VOLVER.
class InfoBox : public Screen {
public:
    InfoBox(Context& context, QWidget* parent, const QString& name, const QString& heading)
        : Screen(parent, name, heading, Dialog), m_desktop(context.desktop)
    {}

    Button* link(const Face& face, const QUrl& url, Button::Shape shape = Button::Wide)
    {
        Button* link = button(
            face, [this, url] { m_desktop.open(url); }, shape);
        link->setCursor(Qt::PointingHandCursor);
        return link;
    }

    Button* mailLink()
    {
        return link({contacts::Email, "envelope"}, QUrl(QString("mailto:") + contacts::Email));
    }

    void present(std::vector<Cell> content, const std::vector<QWidget*>& buttons = {})
    {
        Button* volver = escapeButton(faces::Volver, {}, Button::Wide);
        volver->setMinimumWidth(144);
        content.emplace_back(hbox({evenRow(buttons), spacer(), volver}));
        setBody(vbox(content, theme::Margin));
        volver->setFocus();
        exec();
    }

private:
    Desktop& m_desktop;
};

} // namespace

void showAbout(Context& context, QWidget* parent)
{
    InfoBox box(context, parent, "facercade", "ACERCA DE");
    const Installation& installation = context.store.installation();
    auto* mark = new QLabel;
    mark->setPixmap(theme::productMark(72, box.devicePixelRatio()));
    const QString folder =
        box.fontMetrics().elidedText(QDir::toNativeSeparators(installation.folder()), Qt::ElideMiddle, 720);

    box.present({card(hbox({mark, grow(vbox({label(contacts::Maker, Look::Figure), label(contacts::Motto),
                                             label(LegalNotice, Look::Caption)},
                                            2))},
                           theme::Margin)),
                 card(vbox({line("Versión", Version), line("Directorio predeterminado", folder),
                            line("Puesto", context.desktop.workstation()), line("TEL:", contacts::Phone),
                            line("FAX:", contacts::Fax),
                            evenRow({box.mailLink(), box.link({QUrl(contacts::Site).host(), "globe2"},
                                                              QUrl(contacts::Site))})}))},
                {box.link({"&CONCEPTOS", "shield-lock"}, QUrl::fromLocalFile(installation.privacyNotice()))});
}

void showHelp(Context& context, QWidget* parent)
{
    InfoBox box(context, parent, "frmayudav", "AYUDA");
    Button* remote = box.link({"CONTROL REMOTO", "pc-display"}, QUrl(contacts::RemoteSupport), Button::Large);
    remote->setToolTip({});
    box.present(
        {card(vbox({line("TELEFONO:", QString("%1  /  %2").arg(contacts::Phone, contacts::SecondPhone)),
                    line("FAX:", contacts::Fax),
                    hbox({label("CORREO:", Look::Caption), spacer(), box.mailLink()})})),
         evenRow({box.link({"CARACTERISTICAS", "card-checklist"}, QUrl(contacts::Features), Button::Large),
                  box.link({"VIDEO TUTORIALES", "play-btn", "VIDEOS DE DEMOSTRACION"},
                           QUrl(contacts::Tutorials), Button::Large),
                  remote, box.link({"CHAT", "chat-dots"}, QUrl(contacts::Site), Button::Large)})});
}

} // namespace tarvelo
