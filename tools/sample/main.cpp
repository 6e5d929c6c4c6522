/*
 * Builds a sample shop in the given directory, dated today and with the initial password: the
 * ordinary one, or the large one when --large follows the directory.
 */
#include "installer/installer.h"
#include "sample/sample.h"
#include "tool.h"

int main(int argc, char** argv)
{
    using namespace tarvelo;
    return runTool(argc, argv, "tarvelo-sample DIR [--large]", [](const QStringList& arguments) {
        const bool large = arguments.size() == 2 && arguments[1] == "--large";
        if (arguments.size() != 1 && !large)
            return false;
        const auto make = large ? makeLargeShop : makeSampleShop;
        make(Installation(arguments.first()), initialPassword(), QDate::currentDate());
        return true;
    });
}
