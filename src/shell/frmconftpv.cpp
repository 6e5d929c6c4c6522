#include "shell/screens.h"
#include "shell/settings_store.h"
#include "ui/controls.h"

namespace tarvelo {
namespace {

constexpr int FooterLength = 135;

QWidget* cardOf(const QString& title, const OptionGroup* options)
{
    std::vector<Cell> cells(options->boxes().begin(), options->boxes().end());
    cells.push_back(spacer());
    return card(vbox(cells, 0), title);
}

/// A group with no tick leaves its setting as it was.
template <class Setting>
void take(Setting& setting, const OptionGroup* options)
{
    if (options->value() != 0)
        setting = Setting(options->value());
}

class FrmConftpv : public SettingsScreen {
public:
    FrmConftpv(Context& context, QWidget* parent, SetupMode mode)
        : SettingsScreen(context, parent, mode, {"frmconftpv", "CONFIGURAR VENTAS", "TPV"})
    {
        for (NotesBox* footer : footers()) {
            footer->setMinimumSize(272, 120);
            footer->installEventFilter(this);
        }
        setForm(vbox({evenRow({cardOf("IMPRIMIR TICKET?", m_ticket), cardOf("LOGO EN TICKET?", m_logo),
                               cardOf("TICKET REGALO?", m_gift), cardOf("TECLADO TACTIL?", m_keyboard)}),
                      card(evenRow({field("TICKET", m_ticketFooter), field("TICKET REGALO", m_giftFooter),
                                    field("VALE DESCUENTO", m_voucherFooter)}),
                           "TEXTOS AL PIE")}));
    }

private:
    std::array<NotesBox*, 3> footers() const { return {m_ticketFooter, m_giftFooter, m_voucherFooter}; }

    void load() override
    {
        const Tpv saved = std::exchange(m_settings, readTpv(store()));
        const auto show = [&](OptionGroup* options, auto setting) {
            if (!m_justSaved || m_settings.*setting != saved.*setting)
                options->setValue(int(m_settings.*setting));
        };
        show(m_ticket, &Tpv::ticket);
        show(m_logo, &Tpv::logo);
        show(m_gift, &Tpv::regalo);
        show(m_keyboard, &Tpv::teclado);
        m_ticketFooter->setValue(m_settings.piet);
        m_giftFooter->setValue(m_settings.pier);
        m_voucherFooter->setValue(m_settings.piev);
    }

    void setEditable(bool editable) override
    {
        for (OptionGroup* options : {m_ticket, m_logo, m_gift, m_keyboard})
            options->setEnabled(editable);
        for (NotesBox* footer : footers())
            footer->setEnabled(editable);
    }

    void editingStarted() override { m_justSaved = false; }

    bool validate() override
    {
        take(m_settings.ticket, m_ticket);
        take(m_settings.logo, m_logo);
        take(m_settings.regalo, m_gift);
        take(m_settings.teclado, m_keyboard);
        return require(m_settings.ticket != TicketChoice::Unset, nullptr,
                       "Escoga una opción en Imprimir Ticket")
               && require(m_settings.logo != Switch::Unset, nullptr, "Escoga una opción en Logo en Ticket")
               && require(m_settings.teclado != Switch::Unset, nullptr, "Escoga una opción en Teclado Tactil")
               && require(m_settings.regalo != GiftChoice::Unset, nullptr,
                          "Escoga una opción en Ticket Regalo");
    }

    void save() override
    {
        m_settings.piet = m_ticketFooter->value();
        m_settings.pier = m_giftFooter->value();
        m_settings.piev = m_voucherFooter->value();
        saveTillSettings(store(), m_settings);
        m_justSaved = true;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Queued, so that the click that entered the box does not drop the selection again.
        auto* footer = qobject_cast<NotesBox*>(watched);
        if (footer && event->type() == QEvent::FocusIn
            && static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason)
            QMetaObject::invokeMethod(footer, &NotesBox::selectAll, Qt::QueuedConnection);
        return SettingsScreen::eventFilter(watched, event);
    }

    Tpv m_settings;
    /// After GUARDAR a group that was left with no tick goes on showing none.
    bool m_justSaved = false;
    OptionGroup* m_ticket = new OptionGroup(this, {"TICKET NORMAL", "TICKET REGALO.", "PREGUNTAR.", "NO."});
    OptionGroup* m_logo = new OptionGroup(this, {"SI.", "NO."});
    OptionGroup* m_gift = new OptionGroup(this, {"SIN DETALLE.", "CON DETALLE.", "PREGUNTAR."});
    OptionGroup* m_keyboard = new OptionGroup(this, {"ACTIVAR.", "DESACTIVAR."});
    NotesBox* m_ticketFooter = new NotesBox(FooterLength, NotesBox::Capitals);
    NotesBox* m_giftFooter = new NotesBox(FooterLength, NotesBox::Capitals);
    NotesBox* m_voucherFooter = new NotesBox(FooterLength, NotesBox::Capitals);
};

} // namespace

void editTillSettings(Context& context, QWidget* parent, SetupMode mode)
{
    FrmConftpv(context, parent, mode).exec();
}

} // namespace tarvelo
