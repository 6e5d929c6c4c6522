#include "label_fixture.h"
#include "pos/frmventa.h"

// Labels are printed, turned into a printer's dots and read back by a barcode reader that is not ours.

namespace tarvelo {
namespace {

using enum Kind;
using enum LabelLayout;

class Scanner : public LabelFixture {
protected:
    /// Prints one label and returns the picture of its page.
    QString printLabel(const Article& article, LabelLayout layout, int dotsPerInch)
    {
        desktop.dotsPerInch = dotsPerInch;
        useLayout(layout);
        askForLabels(article, "38");
        giveCount(1);
        if (user.message())
            user.acknowledge();
        return pictureOfLastPrint(dotsPerInch);
    }

    /// The top of the last page printed, as a printer of that resolution would put it on paper.
    QString pictureOfLastPrint(int dotsPerInch)
    {
        const QString picture = folder.filePath("label");
        outputOf("pdftoppm", {"-r", QString::number(dotsPerInch), "-gray", "-singlefile", "-H", "600",
                              desktop.lastPrint().pdfFile, picture});
        return picture + ".pgm";
    }

    static QString decode(const QString& picture)
    {
        return QString(outputOf("zbarimg", {"-q", "--raw", "--nodbus", picture})).section('\n', 0, 0);
    }

    Article boots = addArticle(Calzado, Gender::Senora, "BOTIN PIEL", 79.95_eur);
    Article shirt = addArticle(Textil, Gender::Caballero, "CAMISA LINO", 34.95_eur);
    Article belt = addArticle(Complementos, Gender::Unisex, "CINTURON", 19.90_eur);
};

} // namespace

TEST_F(Scanner, ReadsEveryLayoutAtBothResolutions)
{
    NEEDS_LINUX_TOOLS("pdftotext, pdftoppm and zbarimg");
    struct Case {
        const Article& article;
        LabelLayout layout;
        QString report;
        QSizeF page;
        QString digits;
    };
    const QSizeF a4(210, 297);
    const Case cases[] = {
        {boots, Label57x32, "etiquetaz1", {57, 32}, "1100000104384"},
        {shirt, Label57x32, "etiquetat1", {57, 32}, "1200000101380"},
        {belt, Label57x32, "etiquetac1", {57, 32}, "1400000105993"},
        {boots, Label24x12, "etiqueta2", {24, 12}, "50001385"},
        {belt, Label24x12, "etiquetac2", {24, 12}, "70000016"},
        {shirt, Label11x19, "etiqueta3", {22, 19}, "60001382"},
        {belt, Label11x19, "etiquetac3", {22, 19}, "70000016"},
        {boots, SheetOf55, "etiquetasapi1z", a4, "1100000104995"},
        {shirt, SheetOf55, "etiquetasapi1t", a4, "1200000101991"},
        {belt, SheetOf55, "etiquetasapi1c", a4, "1400000105993"},
        {boots, SheetOf91, "etiquetasapi2", a4, "50001385"},
        {belt, SheetOf91, "etiquetasapi2c", a4, "70000016"},
    };
    for (const auto& [article, layout, report, page, digits] : cases) {
        SCOPED_TRACE(report.toStdString());
        store.update("TPV", {{"CONTETIQ1", 0}, {"CONTETIQ2", 0}});
        for (const int dotsPerInch : {203, 300})
            EXPECT_EQ(decode(printLabel(article, layout, dotsPerInch)), digits) << dotsPerInch;
        const Printed& label = desktop.lastPrint();
        EXPECT_EQ(label.name, report);
        EXPECT_EQ(label.pageSize, page);
        EXPECT_THAT(label.text(), HasText(article.prices[0].precio.toString()));
        EXPECT_EQ(label.text().simplified().split(' ').contains("38"), article.sizes().hasSizes());
    }
}

TEST_F(Scanner, TillRingsUpTheArticleAndSizeOfWhatItReads)
{
    NEEDS_LINUX_TOOLS("pdftoppm and zbarimg");
    // A child's size in the second band, under a label that is not its size code.
    const Article dress = addArticle(Textil, Gender::Nina, "VESTIDO", 20_eur);
    store.update("TNIÑA", {{"A4", "38"}});
    store.update("TEXTIL", {{"TA2PRECIO", 24_eur}}, "COD_TEX = ?", {dress.key.code});
    const auto scanAtTill = [this](const Article& article, LabelLayout layout) {
        user.closeAll();
        const QString digits = decode(printLabel(article, layout, 203));
        user.open([this] { openTill(context, nullptr); });
        user.scan(digits);
    };

    const std::pair<const Article&, QString> lines[] = {{boots, "1 | BOTIN PIEL | 38 | 79,95 € | 0,00"},
                                                        {dress, "1 | VESTIDO | 38 | 24,00 € | 0,00"},
                                                        {belt, "1 | CINTURON | ---- | 19,90 € | 0,00"}};
    for (const auto& [article, line] : lines) {
        for (const LabelFormat& format : LabelFormats) {
            SCOPED_TRACE(format.name);
            scanAtTill(article, format.layout);
            // For one size, this sheet carries the article's stored code, which names none.
            if (format.layout == SheetOf55 && article.sizes().hasSizes())
                EXPECT_THAT(user.acknowledge().text, HasText("Seleccione"));
            else
                EXPECT_THAT(user.rows(), ElementsAre(line));
        }
    }
}

TEST_F(Scanner, SheetOf55PrintedForEverySizeNamesTheSizeOfEachLabel)
{
    NEEDS_LINUX_TOOLS("pdftotext, pdftoppm and zbarimg");
    Fields stock{{"ESIST", 2}};
    for (int slot = 1; slot <= 11; ++slot)
        stock.push_back({QString("ZS%1").arg(slot), slot == 5 ? 2 : 0});
    store.update("ZAPATOS", stock, "COD_ZAP = ?", {boots.key.code});
    const Article counted = readArticle(store, boots.key).value();
    desktop.dotsPerInch = 203;
    useLayout(SheetOf55);
    askForLabels(counted, "TODOS");
    user.press("ACEPTAR");
    const QString sheet = desktop.lastPrint().text();
    EXPECT_EQ(sheet.count("Núm. 38 79,95 €"), 2);
    const QString digits = decode(pictureOfLastPrint(203));
    EXPECT_EQ(digits, "50001385");

    user.closeAll();
    user.open([this] { openTill(context, nullptr); });
    user.scan(digits);
    EXPECT_THAT(user.rows(), ElementsAre("1 | BOTIN PIEL | 38 | 79,95 € | 0,00"));
}

TEST_F(Scanner, SmallestLabelKeepsItsBarsTwoDotsWide)
{
    NEEDS_LINUX_TOOLS("pdftoppm");
    const QImage page(printLabel(boots, Label11x19, 203));
    constexpr int ThroughTheBars = 58;
    QString dots;
    for (int y = 0; y < page.height(); ++y)
        dots += qGray(page.pixel(ThroughTheBars, y)) < 128 ? '#' : ' ';
    EXPECT_NEAR(double(dots.trimmed().size()), 67 * 2, 1);
}

} // namespace tarvelo
