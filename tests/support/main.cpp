#include "support/offscreen.h"
#include "ui/application.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    tarvelo::useOffscreenDisplay(
        [](const QString& warning) { ADD_FAILURE() << "Qt warns: " << warning.toStdString(); });
    const tarvelo::Application application(argc, argv);
    return RUN_ALL_TESTS();
}
