#include "programas/program.h"

#include "data/settings.h"
#include "programas/maintenance.h"
#include "programas/wiring.h"
#include "shell/frmcontrasena.h"
#include "shell/frmprincipal.h"
#include "ui/application.h"

#include <QElapsedTimer>
#include <QScreen>

namespace tarvelo {
namespace {

/// The plain window behind every login.
std::unique_ptr<QWidget> showBackdrop()
{
    auto backdrop = std::make_unique<QWidget>();
    backdrop->setObjectName("backdrop");
    backdrop->setWindowTitle("Tarvelo");
    backdrop->setPalette(QPalette(theme::Teal, theme::Teal.darker(135)));
    backdrop->setGeometry(backdrop->screen()->availableGeometry());
    backdrop->showMaximized();
    return backdrop;
}

/// A wait shorter than this, such as for another till's sale, shows nothing.
constexpr Timeout UnnoticedWait = 200ms;

/// The shop's store, once no other workstation holds or packs its data; from then on it keeps the windows
/// painted while it waits. Closing the window that says that it waits gives the wait up: there is no
/// store then, and nothing has changed.
std::unique_ptr<Store> openStore(const Installation& installation)
{
    QElapsedTimer waited;
    waited.start();
    const auto open = [&](Timeout patience) -> std::unique_ptr<Store> {
        try {
            return std::make_unique<Store>(
                installation, [&waited, patience] { return Timeout(waited.elapsed()) < patience; });
        } catch (const WaitAbandoned&) {
            return nullptr;
        }
    };
    std::unique_ptr<Store> store = open(UnnoticedWait);
    if (!store) {
        waitUntil(nullptr,
                  "Otro puesto está usando los datos de la tienda. Tarvelo espera a que queden libres y "
                  "seguirá por sí solo.",
                  [&] { return (store = open(0ms)) != nullptr; });
    }
    if (store) {
        store->setWaitHandler([] {
            Application::keepPainting();
            return true;
        });
    }
    return store;
}

void pack(Store& store)
{
    try {
        regenerar(store);
    } catch (const Failure& failure) {
        report(nullptr, failure);
    }
}

/// Only the main workstation packs and copies; while there is none, any does.
void closeTheShop(Context& context, const QString& mainWorkstation)
{
    const Contenedor settings = readContenedor(context.store);
    if (mainWorkstation != context.desktop.workstation() && !settings.mainWorkstation.isEmpty())
        return;
    pack(context.store);
    if (!settings.backupAtExit)
        return;
    try {
        const QString folder =
            settings.backupFolder.isEmpty() ? context.desktop.defaultBackupFolder() : settings.backupFolder;
        backup(context.store.installation(), folder, context.desktop.today());
    } catch (const Failure& failure) {
        report(nullptr, failure);
    }
}

void serveLogins(Context& context)
{
    const Installation& shop = context.store.installation();
    SetupMode mode = context.desktop.takeFirstRun(shop.identity(), shop.folder()) ? SetupMode::FirstRun
                                                                                  : SetupMode::Normal;
    std::unique_ptr<QWidget> backdrop = showBackdrop();
    while (const std::optional<Login> login = askLogin(context, backdrop.get())) {
        backdrop.reset();
        context.login = *login;
        FrmPrincipal window(context, wireScreens(context), std::exchange(mode, SetupMode::Normal));
        const int leaving = window.exec();
        context.login = {};
        if (leaving == FrmPrincipal::Exit) {
            closeTheShop(context, window.mainWorkstation());
            return;
        }
        // The next login stands on the same ground as the first, and so does the packing before it.
        backdrop = showBackdrop();
        pack(context.store);
    }
}

} // namespace

int runProgram(Desktop& desktop, const QString& folder)
{
    try {
        const std::unique_ptr<Store> store = openStore(Installation(folder));
        if (!store)
            return EXIT_SUCCESS;
        Context context{*store, desktop, {}};
        serveLogins(context);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        report(nullptr, error);
        return EXIT_FAILURE;
    }
}

} // namespace tarvelo
