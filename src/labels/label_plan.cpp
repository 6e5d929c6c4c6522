/*
 * Works out which print jobs an article's labels need, without printing or storing anything.
 * imprimir() serves one size, while etiquetas() and etiquetasv() go through the sizes in stock;
 * all of them end in jobsOf(), which picks the barcode, fills in one label and repeats it. A
 * sheet's counter comes in as a number, and its next value goes back in the plan.
 */
#include "labels/label_plan.h"

#include "core/cost_code.h"
#include "core/ean.h"

namespace tarvelo {
namespace {

// Whether a print covers one size or goes through them all. It decides the barcode on the sheet of
// 55 and the wording of the progress note.
enum class Run { OneSize, EverySize };

// 42 in four digits is "0042". A longer number is not cut, so it makes the text longer than asked.
QString padded(int number, int digits)
{
    return QString::number(number).rightJustified(digits, u'0');
}

QString sizeDigits(const Article& article, int slot)
{
    return padded(article.sizes().sizeCode(slot), 2);
}

/// The EAN-8, which has no room for a sized article's code from 10000 up.
EanText barrasv(const Article& article, int slot)
{
    const int code = article.key.code.value();
    switch (article.key.kind) {
    // The first digit tells the kinds apart. Code 42 with size code 38 gives "5004238", seven
    // digits in all; the third kind spends the size's two digits on a longer code.
    case Kind::Calzado: return strToEan8('5' + padded(code, 4) + sizeDigits(article, slot));
    case Kind::Textil: return strToEan8('6' + padded(code, 4) + sizeDigits(article, slot));
    case Kind::Complementos: return strToEan8('7' + padded(code, 6));
    }
    Q_UNREACHABLE();
}

// The widest roll label carries an EAN-13, and so does the sheet of 55 when one size is printed.
// Every other case falls through to the EAN-8.
EanText symbolOf(const Article& article, LabelLayout layout, int slot, Run run)
{
    // The size takes the two places after the first ten digits of the article's barcode, so each
    // size gets a symbol of its own.
    if (layout == LabelLayout::Label57x32 && article.sizes().hasSizes())
        return strToEan13(article.codBarras.left(10) + sizeDigits(article, slot));
    if (layout == LabelLayout::Label57x32 || (layout == LabelLayout::SheetOf55 && run == Run::OneSize))
        return strToEan13(article.codBarras);
    return barrasv(article, slot);
}

ReportValues labelOf(const LabelSource& source, int slot, const EanText& symbol)
{
    const Article& article = source.article;
    const PriceSet& prices = article.pricesOf(slot);
    return {{"LCCODBAR", symbol.text},
            {"LCTEXTO", eanDigits(symbol.text)},
            {"PRECIO", prices.precio.toString()},
            {"COTE", codificar(prices.coste, source.palabra)},
            {"DESCRIPC", article.descrip},
            {"COLRV", source.colour},
            {"CFISICO", physicalCodeOf(article)},
            {"DIGITOSV", source.sizes.value(slot).trimmed()},
            {"EGENERO", genderWord(article.genero)},
            {"EINVENTARIO", kindWord(article.key.kind)}};
}

QString progressNote(const LabelSource& source, int slot, Run run, int job)
{
    if (run == Run::OneSize)
        return QString("Etiqueta:%1").arg(job);
    return QString(source.article.key.kind == Kind::Calzado ? "Etiqueta:%1 , Numeración:%2"
                                                            : "Etiqueta:%1 , Tallaje:%2")
        .arg(job)
        .arg(source.sizes.value(slot).trimmed());
}

/// One job of `count` labels after `used` positions of a sheet, or `count` jobs of a roll.
std::vector<LabelJob> jobsOf(const LabelSource& source, const LabelFormat& format, int slot, Run run,
                             int count, int used = 0)
{
    // Besides sparing the work, this guarantees at least one job, which front() below needs.
    if (count <= 0)
        return {};
    const QString report = format.reports[size_t(source.article.key.kind)];
    const EanText symbol = symbolOf(source.article, format.layout, slot, run);
    const ReportValues label = labelOf(source, slot, symbol);

    std::vector<LabelJob> jobs;
    if (format.isSheet()) {
        // Used positions become empty labels that push the real ones along: 3 used and 5 wanted
        // give 8 entries, the first 3 blank.
        ReportRows labels(size_t(used), ReportValues{});
        labels.insert(labels.end(), size_t(count), label);
        jobs.push_back({report, labels});
    } else {
        // On a roll each job fills one page across with the same label, so the format with two
        // side by side prints a pair per job.
        for (int job = 1; job <= count; ++job)
            jobs.push_back({.report = report,
                            .labels = ReportRows(size_t(format.labelsPerPage()), label),
                            .note = progressNote(source, slot, run, job)});
    }
    // Only the first job carries the refusal, so it comes once per call and not once per label.
    jobs.front().refusal = symbol.refusal;
    return jobs;
}

/// Without a count, each size's stock is its count.
LabelPlan everySize(const LabelSource& source, const LabelFormat& format, std::optional<int> count)
{
    LabelPlan plan;
    for (int slot = 0; slot < source.article.sizes().slotCount(); ++slot) {
        // A size with no stock is skipped even when a count is given. Negative stock passes this
        // test: it prints the given count, or nothing without one, as jobsOf() ignores counts
        // below 1.
        if (const int stock = source.article.stock.at(size_t(slot)); stock != 0)
            std::ranges::move(jobsOf(source, format, slot, Run::EverySize, count.value_or(stock)),
                              std::back_inserter(plan.jobs));
    }
    return plan;
}

} // namespace

QString physicalCodeOf(const Article& article)
{
    // A stored "0" counts as having no physical code.
    const QString code = article.codFisic.trimmed();
    return code == "0" ? QString() : code;
}

LabelPlan imprimir(const LabelSource& source, const LabelFormat& format, int slot, int count, int counter)
{
    if (count <= 0)
        return {};
    const int perPage = format.labelsPerPage();
    // A roll prints whole pages, so the count is rounded up: 5 labels at two per page take 3 jobs
    // and yield 6.
    if (!format.isSheet())
        return {jobsOf(source, format, slot, Run::OneSize, (count + perPage - 1) / perPage)};
    // From 50 used on a sheet of 55, 10 more labels run on to a second sheet and leave the counter
    // at 5. A sheet filled exactly leaves 0, a fresh one.
    return {jobsOf(source, format, slot, Run::OneSize, count, counter), (counter + count) % perPage};
}

LabelPlan etiquetas(const LabelSource& source, const LabelFormat& format, int count)
{
    return everySize(source, format, count);
}

LabelPlan etiquetasv(const LabelSource& source, const LabelFormat& format)
{
    return everySize(source, format, std::nullopt);
}

} // namespace tarvelo
