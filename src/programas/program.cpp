#include "programas/program.h"

#include "data/settings.h"
#include "programas/maintenance.h"
#include "programas/wiring.h"
#include "shell/frmcontrasena.h"
#include "shell/frmprincipal.h"
#include "ui/store_wait.h"

#include <QScopeGuard>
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

/// The shop's store, once no other workstation holds or packs its data. Giving up that wait leaves
/// no store, and nothing has changed.
std::unique_ptr<Store> openStore(const Installation& installation, StoreWait& wait)
{
    try {
        return std::make_unique<Store>(
            installation, [&wait] { return wait.waiting(); }, [&wait] { wait.over(); });
    } catch (const WaitAbandoned&) {
        return nullptr;
    }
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
void closeTheShop(Context& context, StoreWait& wait, const QString& mainWorkstation)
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
        backup(
            context.store.installation(), folder, context.desktop.today(), [&wait] { return wait.waiting(); },
            [&wait] { wait.over(); });
    } catch (const Failure& failure) {
        report(nullptr, failure);
    }
}

/// Packs, and copies at the exit. A wait for another workstation is given up here by leaving the program at
/// once, with nothing more packed or copied: there is no act to give up alone, and after packing this
/// workstation could not go on before it was counted among the connected ones again.
void closeOrPack(StoreWait& wait, const std::function<void()>& work)
{
    wait.setNotice(StoreWait::Starting);
    const auto acting = qScopeGuard([&wait] { wait.setNotice(StoreWait::Acting); });
    try {
        work();
    } catch (const WaitAbandoned&) {
        throw LeftTheShop();
    }
}

void serveLogins(Context& context, StoreWait& wait)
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
            closeOrPack(wait, [&] { closeTheShop(context, wait, window.mainWorkstation()); });
            return;
        }
        // The next login stands on the same ground as the first, and so does the packing before it.
        backdrop = showBackdrop();
        closeOrPack(wait, [&] { pack(context.store); });
    }
}

} // namespace

int runProgram(Desktop& desktop, const QString& folder)
{
    try {
        StoreWait wait(StoreWait::Starting);
        const std::unique_ptr<Store> store = openStore(Installation(folder), wait);
        if (!store)
            return EXIT_SUCCESS;
        wait.setNotice(StoreWait::Acting);
        Context context{*store, desktop, {}};
        serveLogins(context, wait);
        return EXIT_SUCCESS;
    } catch (const LeftTheShop&) {
        // Nothing was left half done: what packing or the copy had begun was undone.
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        report(nullptr, error);
        return EXIT_FAILURE;
    }
}

} // namespace tarvelo
