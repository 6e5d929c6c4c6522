#include "core/ean.h"
#include "informes/printing.h"
#include "support/fixtures.h"

namespace tarvelo {
namespace {

class Reports : public ScreenTest {
protected:
    Reports()
    {
        setUpPrinting();
        writeLayout(R"({"extends": "base-listado", "values": {"TITLE": "LISTADO DE PRUEBA"},
                        "columns": [{"heading": "Nombre", "text": "{NAME}"},
                                    {"heading": "Importe", "text": "{AMOUNT}", "w": 12, "align": "right"}]})");
    }

    void writeLayout(const QByteArray& json)
    {
        QFile file(QDir(installation.layoutsFolder()).filePath("prueba.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json);
    }

    static ReportData numberedRows(int count)
    {
        ReportData data;
        for (int number = 1; number <= count; ++number)
            data.rows.push_back({{"NAME", QString("FILA-%1.").arg(number)}, {"AMOUNT", "1.234.567,89 €"}});
        data.addFigure("SUMA", "7,00 €");
        return data;
    }

    void list(int rows = 1, Logo logo = Logo::Required)
    {
        user.open([=, this] { printListing(context, nullptr, "prueba", numberedRows(rows), logo); });
    }

    void print(const ReportData& data, const QString& printer = "TICKETS")
    {
        user.open([=, this] { printReport(context, nullptr, "prueba", data, printer, PrintVia::Printer); });
    }
};

} // namespace

TEST_F(Reports, LongListingBreaksOverPagesAndLosesNothing)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    store.update("EMPRESA", {{"LOGO", "/no/existe.bmp"}});
    list(100);
    user.press("ULTIMA");
    EXPECT_EQ(user.reads("Página :"), "3 de 3");
    EXPECT_FALSE(user.isEnabled("SIGUIENTE"));

    const QString text = readPreview();
    for (int number = 1; number <= 100; ++number)
        EXPECT_EQ(text.count(QString("FILA-%1.").arg(number)), 1) << number;
    EXPECT_EQ(text.count("1.234.567,89 €"), 100);
    for (const QString repeated : {"CALZADOS LA PLAZA", "LISTADO DE PRUEBA", "Nombre Importe", "05/03/2026"})
        EXPECT_EQ(text.count(repeated), 3) << text.toStdString();
    EXPECT_THAT(text.split('\f').at(2), AllOf(HasText("Página 3 de 3"), HasText("7,00 €")));
}

TEST_F(Reports, ATableOfTheSummaryKeepsItsHeadingOnEveryPage)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    writeLayout(R"({"extends": "base-listado", "values": {"TITLE": "LISTADO DE PRUEBA"},
                    "columns": [{"heading": "Nombre", "text": "{NAME}"}],
                    "summary": [{"y": 6, "heads": "PAGOS", "text": "CABECERA DE PAGOS"},
                                {"each": "PAGOS", "text": "PAGO {N}"}, {"text": "FIN"}]})");
    // Over these counts the summary's table starts at every height of the first page's foot.
    for (int rows = 38; rows <= 48; ++rows) {
        ReportData data = numberedRows(rows);
        for (int number = 1; number <= 40; ++number)
            data.tables["PAGOS"].push_back({{"N", QString::number(number)}});
        user.open([&, this] { printListing(context, nullptr, "prueba", data); });
        for (const QString& page : readPreview().split('\f')) {
            const qsizetype heading = page.indexOf("CABECERA DE PAGOS");
            const qsizetype payment = page.indexOf("PAGO ");
            EXPECT_EQ(heading >= 0, payment >= 0) << rows << page.toStdString();
            if (payment >= 0) {
                EXPECT_LT(heading, payment) << rows;
            }
        }
        EXPECT_EQ(desktop.lastPrint().text().count("PAGO "), 40);
    }
}

TEST_F(Reports, ListingRuleChecksPrinterThenLogo)
{
    store.update("CONTENEDOR", {{"LISTADOS", ""}});
    store.update("EMPRESA", {{"LOGO", ""}});
    list();
    EXPECT_EQ(user.acknowledge(), information("No ha configurado la Impresora para Listados", 4000ms));
    store.update("CONTENEDOR", {{"IMPRESORAS", true}});
    list();
    EXPECT_EQ(user.acknowledge(), information("No ha configurado el Logo de la Empresa", 4000ms));
    EXPECT_THAT(desktop.printed, IsEmpty());

    list(1, Logo::NotNeeded);
    EXPECT_EQ(user.screen(), "");
    EXPECT_EQ(desktop.lastPrint().via, PrintVia::Dialog);
}

TEST_F(Reports, RollIsAsLongAsItsContent)
{
    NEEDS_LINUX_TOOLS("pdftotext and pdfinfo");
    writeLayout(R"({"extends": "base-rollo", "detail": [{"text": "{NAME}", "h": 5}],
                    "summary": [{"text": "{PIE}", "wrap": true}, {"text": "OCULTO", "if": "NADA"}]})");
    ReportData data = numberedRows(20);
    data.values["PIE"] = QString("GRACIAS POR SU VISITA ").repeated(5) + QString(90, 'X');
    print(data);
    const double shorter = desktop.lastPrint().pageSize.height();
    data.rows = numberedRows(120).rows;
    print(data);

    const Printed& ticket = desktop.lastPrint();
    EXPECT_NEAR(ticket.pageSize.height() - shorter, 500, 0.01);
    EXPECT_THAT(QString(outputOf("pdfinfo", {ticket.pdfFile})).simplified(),
                HasText("Pages: 1 Encrypted: no Page size: 227 x"));
    EXPECT_EQ(ticket.text().count("VISITA"), 5);
    EXPECT_EQ(ticket.text().count('X'), 90);
    EXPECT_THAT(ticket.text(), Not(HasText("OCULTO")));
}

TEST_F(Reports, BarcodesOfASheetAreReadByAScanner)
{
    NEEDS_LINUX_TOOLS("pdftoppm and zbarimg");
    writeLayout(R"({"page": {"width": 100, "height": 40}, "grid": {"columns": 2, "width": 50},
                    "detail": [{"barcode": "A", "x": 4, "y": 2, "w": 40, "h": 10},
                               {"barcode": "B", "x": 4, "y": 16, "w": 10, "h": 22, "turn": true}]})");
    print({.rows = {{}, {}, {}, {{"A", strToEan13("400638133393").text}, {"B", strToEan8("9638507").text}}}});
    ASSERT_EQ(desktop.lastPrint().pageCount, 2);

    const QString picture = folder.filePath("page");
    outputOf("pdftoppm",
             {"-r", "300", "-f", "2", "-singlefile", "-png", desktop.lastPrint().pdfFile, picture});
    EXPECT_THAT(QString(outputOf("zbarimg", {"-q", "--nodbus", picture + ".png"})),
                AllOf(HasText("EAN-13:4006381333931"), HasText("EAN-8:96385074")));
}

TEST_F(Reports, EveryFailureIsToldAndNothingIsPrinted)
{
    print({}, "VIEJA");
    EXPECT_EQ(user.acknowledge(), information("No se encuentra la impresora \"VIEJA\""));
    desktop.printersFail = true;
    print({});
    EXPECT_THAT(user.acknowledge().text, HasText("No se ha podido imprimir"));
    desktop.printersFail = false;

    const std::pair<QByteArray, QString> broken[] = {
        {"{\"page\": ", "está dañado"},
        {"{}", "tamaño de la página"},
        {R"({"extends": "perdido"})", "no se encuentra el archivo"},
        {R"({"extends": "prueba"})", "no puede extender"},
        {R"({"extends": "../fuera"})", "no puede extender"},
        {R"({"extends": "base-rollo", "header": ["header"]})", "se contiene a sí mismo"},
        {R"({"extends": "base-rollo", "header": [{"txet": "A"}]})", "txet"},
    };
    for (const auto& [json, reason] : broken) {
        writeLayout(json);
        print({});
        EXPECT_THAT(user.acknowledge().text, AllOf(HasText("\"prueba\""), HasText(reason)));
    }
    EXPECT_THAT(desktop.printed, IsEmpty());
}

} // namespace tarvelo
