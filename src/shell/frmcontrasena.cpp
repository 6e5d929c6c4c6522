#include "shell/frmcontrasena.h"

#include "core/dates.h"
#include "data/accounts.h"
#include "data/settings.h"
#include "shell/picture_area.h"
#include "ui/boxes.h"
#include "ui/screen.h"

#include <QShortcut>

namespace tarvelo {
namespace {

constexpr int MostAttempts = 3;

class FrmContrasena : public Screen {
public:
    FrmContrasena(Context& context, QWidget* parent)
        : Screen(parent, "frmcontraseña", "Tarvelo", Window), m_context(context)
    {
        m_password->setEchoMode(QLineEdit::Password);
        on(m_name, &QLineEdit::returnPressed, [this] { m_password->setFocus(); });
        on(m_password, &QLineEdit::returnPressed, [this] { acceso(); });

        auto* date = new Readout("Fecha :", Readout::Header);
        date->setText(formatDate(context.desktop.today()));
        QHBoxLayout* brand =
            hbox({wordmark(56), spacer(),
                  vbox({spacer(), label("EMPLEADO", Look::HeaderValue), date, spacer()}, 2)});
        brand->setContentsMargins(24, 24, 24, 24);
        QWidget* header = group(brand);
        header->setObjectName("header");

        QWidget* boxes = card(vbox({field("Nombre :", m_name), field("Clave :", m_password)}, 12));
        boxes->setMinimumWidth(400);
        Button* enter = button({"&ACCESO", "box-arrow-in-right"}, [this] { acceso(); })->setMain();
        Button* leave = button({"&SALIR", "power"}, [this] { done(Rejected); });
        // A Window leaves Alt to its menu, and this one has none.
        for (Button* each : {enter, leave})
            new QShortcut(QKeyCombination(Qt::AltModifier, Qt::Key(each->hotKey().unicode())), each, each,
                          &Button::click);
        QVBoxLayout* form = vbox({boxes, evenRow({enter, leave})}, theme::Margin);
        form->setContentsMargins(24, 24, 24, 24);
        setBody(vbox({header, form}, 0));
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        m_name->setFocus();
    }

    const std::optional<Login>& login() const { return m_login; }

private:
    void opened() override
    {
        if (readTpv(m_context.store).teclado == Switch::On)
            m_context.desktop.showKeyboard();
    }

    void acceso()
    {
        m_login = logIn(m_context.store, m_name->value(), m_password->value());
        if (m_login) {
            accept();
            return;
        }
        const bool noName = m_name->isBlank();
        const bool noPassword = m_password->isBlank();
        inform(this, noName && noPassword ? "Introduzca los Datos, Acceso no Autorizado"
                     : noName             ? "Introduzca el Nombre, Acceso no Autorizado"
                     : noPassword         ? "Introduzca la Clave, Acceso no Autorizado"
                                          : "Datos Incorrectos, Acceso no Autorizado");
        TextBox* next = noPassword && !noName ? m_password : m_name;
        next->setFocus();
        next->selectAll();
        if (++m_failures == MostAttempts) {
            tell(this, Icon::Stop, "ACCESO DENEGADO, LOS DATOS INTRODUCIDOS SON INCORRECTOS");
            done(Rejected);
        }
    }

    Context& m_context;
    std::optional<Login> m_login;
    int m_failures = 0;
    TextBox* m_name = new TextBox(EmployeeNameLength);
    TextBox* m_password = new TextBox(PasswordLength);
};

} // namespace

std::optional<Login> askLogin(Context& context, QWidget* parent)
{
    FrmContrasena screen(context, parent);
    screen.exec();
    return screen.login();
}

} // namespace tarvelo
