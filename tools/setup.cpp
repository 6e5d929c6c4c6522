#include "installer/installer.h"
#include "tool.h"

int main(int argc, char** argv)
{
    using namespace tarvelo;
    return runTool(argc, argv, "tarvelo-setup DIR", [](const QStringList& arguments) {
        if (arguments.size() != 1)
            return false;
        install(Installation(arguments.first()), initialPassword(), QDate::currentDate());
        return true;
    });
}
