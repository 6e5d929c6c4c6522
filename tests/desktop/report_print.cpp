// Prints one label through Tarvelo's own report writer and printing, in the system's own window system as
// the program runs (the tests' programs run off-screen, where Qt draws every letter as a path): the
// counterpart of bare-print.
//
//   report-print LAYOUTS-FOLDER PRINTER
#include "core/ean.h"
#include "desktop/system_desktop.h"
#include "informes/report.h"
#include "ui/application.h"

int main(int argc, char** argv)
{
    using namespace tarvelo;
    Application application(argc, argv);
    // Qt reads the arguments as Windows hands them, in Unicode: the layouts' folder has accents.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    const EanText symbol = strToEan13("110000010238");
    ReportData data;
    data.rows = {{{"DESCRIPC", "BOTÍN PIEL"},
                  {"COLRV", "MARRÓN"},
                  {"LCCODBAR", symbol.text},
                  {"LCTEXTO", eanDigits(symbol.text)},
                  {"DIGITOSV", "38"},
                  {"PRECIO", "79,95 €"}}};
    try {
        const PrintJob job = layOut(ReportLayout::load(arguments[1], "etiquetaz1"), data);
        return SystemDesktop().print(nullptr, job, arguments[2], PrintVia::Printer) ? 0 : 1;
    } catch (const Failure& failure) {
        fprintf(stderr, "%s\n", qPrintable(failure.text()));
        return 1;
    }
}
