#pragma once

#include "ui/application.h"

#include <cstdio>

namespace tarvelo {

/// The main() of a command-line tool that needs the program's fonts but no display. `work` gets the
/// arguments, of which the first is a folder, and returns false when they are not as `usage` says.
template <class Work>
int runTool(int argc, char** argv, const char* usage, Work work)
{
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const Application application(argc, argv);
    const QStringList arguments = Application::arguments().mid(1);
    try {
        if (!arguments.isEmpty() && !arguments.first().startsWith(u'-') && work(arguments))
            return 0;
        std::fprintf(stderr, "Usage: %s\n", usage);
        return 2;
    } catch (const std::exception& error) {
        // In the system's own code page, as whoever reads a program's output there expects: on Windows, the
        // installer that shows why a shop could not be made.
        std::fprintf(stderr, "%s\n", QString::fromUtf8(error.what()).toLocal8Bit().constData());
        return 1;
    }
}

} // namespace tarvelo
