#include "support/offscreen.h"

namespace tarvelo {

void useOffscreenDisplay(void (*onWarning)(const QString&))
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" OFFSCREEN_CONFIG);
    qputenv("QT_NO_GLIB", "1");
#ifdef Q_OS_WIN
    // Without a display Qt reads fonts from files of its own choosing; those of Windows serve.
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR"))
        qputenv("QT_QPA_FONTDIR", qgetenv("WINDIR") + "\\Fonts");
#endif
    static auto* const warn = onWarning;
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        const bool aboutTheMachine = text.startsWith("This plugin does not support")
                                     || text.startsWith("QStandardPaths")
                                     || text.startsWith("Detected system locale");
        if (type == QtDebugMsg || type == QtInfoMsg || type == QtFatalMsg)
            fprintf(stderr, "%s\n", qPrintable(text));
        else if (!aboutTheMachine)
            warn(text);
    });
}

} // namespace tarvelo
