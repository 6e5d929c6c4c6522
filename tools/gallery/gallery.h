#pragma once

#include "stage/stage.h"

#include <QTemporaryDir>

namespace tarvelo {

/// Where the sample shop of a gallery lives: made before the stage that opens it, removed after it.
struct SampleFolder {
    QTemporaryDir folder;
};

/// A fresh sample shop on the stage, for one tour of its screens.
class Gallery : private SampleFolder, public Stage {
public:
    explicit Gallery(const QString& outputFolder);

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
