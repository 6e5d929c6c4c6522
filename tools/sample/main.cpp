#include "installer/installer.h"
#include "sample/sample.h"
#include "tool.h"

int main(int argc, char** argv)
{
    using namespace tarvelo;
    return runTool(argc, argv, "tarvelo-sample DIR", [](const QStringList& arguments) {
        if (arguments.size() != 1)
            return false;
        makeSampleShop(Installation(arguments.first()), initialPassword(), QDate::currentDate());
        return true;
    });
}
