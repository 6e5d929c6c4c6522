#include "stage/stage.h"

#include "data/accounts.h"
#include "programas/wiring.h"

namespace tarvelo {

Stage::Stage(const std::function<Installation(QDate today)>& shop, const QString& password)
    : store(shop(desktop.today()))
{
    store.update("CONTENEDOR", {{"TICKETS", "TICKETS"},
                                {"ETIQUETAS", "ETIQUETAS"},
                                {"LISTADOS", "LISTADOS"},
                                {"IMPRESORAS", false}});
    context.login = logIn(store, "ADMIN", password).value();
    m_window = std::make_unique<FrmPrincipal>(context, wireScreens(context), SetupMode::Normal);
}

void Stage::go(Destination destination, SetupMode mode)
{
    open([=, this](QWidget* parent) { m_window->navigator().open(destination, parent, mode); });
}

void Stage::open(const Destinations::Opener& opener)
{
    if (!m_window->isVisible())
        user.open([this] { m_window->show(); });
    user.open([this, opener] { opener(m_window.get()); });
}

} // namespace tarvelo
