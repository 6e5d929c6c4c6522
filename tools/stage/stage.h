#pragma once

#include "shell/frmprincipal.h"
#include "support/driver.h"
#include "support/fake_desktop.h"

namespace tarvelo {

/// A shop on its main window, with ADMIN logged in and the three printers named after their jobs, for a
/// user to drive its real screens.
class Stage {
public:
    /// `shop` gives the installation, from the day on the stage's clock.
    Stage(const std::function<Installation(QDate today)>& shop, const QString& password);

    /// Opens a screen as the menu does.
    void go(Destination destination, SetupMode mode = SetupMode::Normal);
    /// Opens a screen that only other screens open.
    void open(const Destinations::Opener& opener);

    FakeDesktop desktop;
    Store store;
    Context context{store, desktop, {}};

private:
    std::unique_ptr<FrmPrincipal> m_window;

public:
    Driver user;
};

} // namespace tarvelo
