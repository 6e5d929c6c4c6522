// Prints a line in one font with Qt alone, nothing of Tarvelo, on one of the system's printers: what Qt and
// the system's printing make of a page by themselves. The Windows tests print the same with Tarvelo's own
// printing and compare the two jobs.
//
//   bare-print PRINTER FONT-FILE
#include <QApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    const QStringList families =
        QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(arguments[2]));
    QPrinter printer(QPrinterInfo::printerInfo(arguments[1]), QPrinter::HighResolution);
    QPainter painter(&printer);
    painter.setFont(QFont(families.value(0), 12));
    painter.drawText(QPointF(0, painter.fontMetrics().ascent()), "ZAPATERÍA Ñ 79,95 €");
    return painter.end() && !families.isEmpty() ? 0 : 1;
}
