#include "desktop/system_desktop.h"
#include "programas/program.h"
#include "ui/application.h"

#include <QDir>

int main(int argc, char** argv)
{
    const tarvelo::Application application(argc, argv);
    tarvelo::SystemDesktop desktop;
    return tarvelo::runProgram(desktop, QDir::currentPath());
}
