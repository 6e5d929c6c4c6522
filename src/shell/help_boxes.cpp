#include "shell/contacts.h"
#include "shell/screens.h"
#include "ui/links.h"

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
            face, [this, url] { openLink(m_desktop, this, url); }, shape);
        link->setCursor(Qt::PointingHandCursor);
        return link;
    }

    Button* mailLink(const QString& email) { return link({email, "envelope"}, QUrl("mailto:" + email)); }

    Button* guideLink() { return link({"GUIA DE LA TIENDA", "book"}, shopGuide()); }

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

QString joined(const QStringList& parts, const QString& separator)
{
    QStringList given = parts;
    given.removeAll({});
    return given.join(separator);
}

} // namespace

void showAbout(Context& context, QWidget* parent, const Contacts& contacts)
{
    InfoBox box(context, parent, "facercade", "ACERCA DE");
    const Installation& installation = context.store.installation();
    auto* mark = new QLabel;
    mark->setPixmap(theme::productMark(72, box.devicePixelRatio()));
    const QString folder =
        box.fontMetrics().elidedText(QDir::toNativeSeparators(installation.folder()), Qt::ElideMiddle, 720);

    std::vector<Cell> facts{line("Versión", Version), line("Directorio predeterminado", folder),
                            line("Puesto", context.desktop.workstation())};
    if (!contacts.phone.isEmpty())
        facts.emplace_back(line("TEL:", contacts.phone));
    if (!contacts.fax.isEmpty())
        facts.emplace_back(line("FAX:", contacts.fax));
    std::vector<QWidget*> links;
    if (!contacts.email.isEmpty())
        links.push_back(box.mailLink(contacts.email));
    // Without a web site of its own, the shop's guide is where its questions are answered.
    links.push_back(contacts.site.isEmpty() ? box.guideLink()
                                            : box.link({contacts.site.host(), "globe2"}, contacts.site));
    facts.emplace_back(evenRow(links));

    box.present({card(hbox({mark, grow(vbox({label(contacts::Maker, Look::Figure), label(contacts::Motto),
                                             label(LegalNotice, Look::Caption)},
                                            2))},
                           theme::Margin)),
                 card(vbox(facts))},
                {box.link({"&CONCEPTOS", "shield-lock"}, QUrl::fromLocalFile(installation.privacyNotice()))});
}

void showHelp(Context& context, QWidget* parent, const Contacts& contacts)
{
    InfoBox box(context, parent, "frmayudav", "AYUDA");
    std::vector<Cell> ways;
    if (const QString phones = joined({contacts.phone, contacts.secondPhone}, "  /  "); !phones.isEmpty())
        ways.emplace_back(line("TELEFONO:", phones));
    if (!contacts.fax.isEmpty())
        ways.emplace_back(line("FAX:", contacts.fax));
    if (!contacts.email.isEmpty())
        ways.emplace_back(hbox({label("CORREO:", Look::Caption), spacer(), box.mailLink(contacts.email)}));
    if (ways.empty()) {
        // No one to call: the guide takes their place.
        auto* book = new QLabel;
        book->setPixmap(theme::glyph("book", 48, theme::Teal, box.devicePixelRatio()));
        ways.emplace_back(
            hbox({book,
                  grow(vbox({label("¿Tiene una duda?", Look::Strong),
                             label("La guía de la tienda explica cada tarea paso a paso.", Look::Caption)},
                            2)),
                  box.guideLink()},
                 theme::Margin));
    }

    Button* remote =
        box.link({"CONTROL REMOTO", "pc-display"}, pageOrGuide(contacts.remoteSupport), Button::Large);
    remote->setToolTip({});
    box.present(
        {card(vbox(ways)),
         evenRow(
             {box.link({"CARACTERISTICAS", "card-checklist"}, pageOrGuide(contacts.features), Button::Large),
              box.link({"VIDEO TUTORIALES", "play-btn", "VIDEOS DE DEMOSTRACION"},
                       pageOrGuide(contacts.tutorials), Button::Large),
              remote, box.link({"CHAT", "chat-dots"}, pageOrGuide(contacts.site), Button::Large)})});
}

} // namespace tarvelo
