/*
 * Runs scripted tours that take pictures of the program's screens. The first argument goes to each
 * Gallery, and the names after it choose tours from the table; with no names the whole table runs,
 * in the map's key order.
 */
#include "gallery/gallery.h"
#include "support/offscreen.h"
#include "tool.h"

int main(int argc, char** argv)
{
    using namespace tarvelo;
    const std::map<QString, void (*)(Gallery&)> tours{
        {"analysis", tourAnalysis},
        {"articles", tourArticles},
        {"documents", tourDocuments},
        {"inventory", tourInventory},
        {"labels", tourLabels},
        {"masters", tourMasters},
        {"pos", tourPos},
        {"purchases", tourPurchases},
        {"shell", tourShell},
        {"staff", tourStaff},
        {"transfers", tourTransfers},
    };
    useOffscreenDisplay([](const QString& warning) { qFatal("Qt warns: %s", qPrintable(warning)); });
    return runTool(argc, argv, "tarvelo-gallery DIR [FOLDER OF src/ ...]", [&](const QStringList& arguments) {
        const QStringList wanted = arguments.mid(1);
        // An unknown name ends the run before any tour has started.
        if (!std::ranges::all_of(wanted, [&](const QString& name) { return tours.contains(name); }))
            return false;
        for (const auto& [name, tour] : tours) {
            if (wanted.isEmpty() || wanted.contains(name)) {
                // Built inside the loop, so no tour shares a Gallery object with another.
                Gallery gallery(arguments.first());
                tour(gallery);
            }
        }
        return true;
    });
}
