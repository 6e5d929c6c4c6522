#pragma once

#include "shell/frmprincipal.h"
#include "support/driver.h"
#include "support/fake_desktop.h"

namespace tarvelo {

/// A fresh sample shop with ADMIN logged in and its three printers set, for one tour of its screens.
class Gallery {
public:
    explicit Gallery(const QString& outputFolder);

    /// Opens a screen as the menu does.
    void go(Destination destination, SetupMode mode = SetupMode::Normal);
    /// Opens a screen that only other screens open.
    void open(const Destinations::Opener& opener);

    /// The path of a picture of that icon, to stand in for a photo.
    QString photoOf(const QString& icon) const;

    /// Writes the display as <screen name>.png, or <screen name>-<variant>.png.
    void shoot(const QString& variant = {});
    /// Writes what was printed since the last call as <layout name>.pdf. A preview on show is first
    /// printed and closed.
    void keepPrints(const QString& variant = {});

private:
    QString fileFor(const QString& name, const QString& variant, const QString& suffix) const;

    QDir m_output;
    QTemporaryDir m_folder;

public:
    FakeDesktop desktop;
    Store store;
    Context context{store, desktop, {}};

private:
    std::unique_ptr<FrmPrincipal> m_stage;

public:
    Driver user;
};

// One tour per folder of src/, each in the file of that name.
void tourAnalysis(Gallery& gallery);
void tourArticles(Gallery& gallery);
void tourDocuments(Gallery& gallery);
void tourInventory(Gallery& gallery);
void tourLabels(Gallery& gallery);
void tourMasters(Gallery& gallery);
void tourPos(Gallery& gallery);
void tourPurchases(Gallery& gallery);
void tourShell(Gallery& gallery);
void tourStaff(Gallery& gallery);
void tourTransfers(Gallery& gallery);

} // namespace tarvelo
