#include "labels/print_article.h"

#include "informes/printing.h"
#include "labels/article_reports.h"
#include "labels/label_prompts.h"
#include "labels/label_store.h"
#include "ui/choice_panel.h"
#include "ui/settings_screen.h"

namespace tarvelo {
namespace {

/// One label print, from its first question to its last job.
class LabelPrint {
public:
    LabelPrint(Context& context, QWidget* parent, const Article& article)
        : m_context(context), m_parent(parent), m_kind(article.key.kind),
          m_source(readLabelSource(context.store, article)), m_layout(readLabelLayout(context.store, m_kind))
    {}

    void run()
    {
        if (m_layout != LabelLayout::Elegir && !formatOf(m_layout)) {
            askToConfigure(m_parent, ConfigureLabels);
            return;
        }
        if (!selectPrinter())
            return;
        const std::optional<SizeChoice> size =
            m_kind == Kind::Complementos ? SizeChoice{0} : askSize(m_parent, m_kind, m_source.sizes);
        if (!size)
            return;
        if (size->slot)
            printOneSize(*size->slot);
        else
            printEverySize();
    }

private:
    bool selectPrinter()
    {
        const Printers printers = readContenedor(m_context.store).printers;
        m_printer = printers.chooseAtPrint ? choosePrinter(m_context, m_parent) : printers.etiquetas;
        if (m_printer.isEmpty())
            inform(m_parent, "No ha configurado la Impresora para Etiquetas", 4000ms);
        return !m_printer.isEmpty();
    }

    const LabelFormat* selectFormat() const
    {
        return m_layout == LabelLayout::Elegir ? askFormat(m_context, m_parent) : formatOf(m_layout);
    }

    void printOneSize(int slot) const
    {
        if (const LabelFormat* format = selectFormat()) {
            const int count = askCount(m_parent);
            if (count <= 0)
                return;
            std::optional<HeldSheetCounter> sheet;
            if (format->isSheet())
                sheet.emplace(m_context.store, *format);
            const LabelPlan plan = imprimir(m_source, *format, slot, count, sheet ? sheet->read() : 0);
            if (print(plan) && plan.counter && sheet)
                sheet->store(*plan.counter);
        }
    }

    void printEverySize() const
    {
        const bool byStock = askByStock(m_parent);
        const LabelFormat* format = selectFormat();
        if (!format)
            return;
        const int count = byStock ? 0 : askCount(m_parent);
        print(byStock ? etiquetasv(m_source, *format) : etiquetas(m_source, *format, count));
    }

    /// Stops at the first job that does not reach the printer, and then says false.
    bool print(const LabelPlan& plan) const
    {
        for (const LabelJob& job : plan.jobs) {
            if (!job.refusal.isEmpty())
                tell(m_parent, Icon::None, job.refusal);
            if (!printReport(m_context, m_parent, job.report, {.rows = job.labels}, m_printer,
                             PrintVia::Printer))
                return false;
            if (!job.note.isEmpty())
                tell(m_parent, Icon::Question, job.note, 1200ms);
        }
        return true;
    }

    Context& m_context;
    QWidget* m_parent;
    const Kind m_kind;
    const LabelSource m_source;
    const LabelLayout m_layout;
    QString m_printer;
};

void printSheet(Context& context, QWidget* parent, const Article& shown)
{
    // The tills may have sold some of it since the screen read it.
    const Article article = readArticle(context.store, shown.key).value_or(shown);
    const auto [layout, data] = articleSheet(context.store, article, context.login);
    printListing(context, parent, layout, data);
}

void printCard(Context& context, QWidget* parent, const Article& article)
{
    const auto [layout, data] = priceCard(context.store, article);
    printListing(context, parent, layout, data, Logo::NotNeeded);
}

} // namespace

std::optional<ArticlePrint> printArticle(Context& context, QWidget* parent, const Article& article)
{
    using enum ArticlePrint;
    const auto choice = choose<ArticlePrint>(parent, {"frmimprimir", "IMPRIMIR"},
                                             {{{"&ETIQUETAS", "upc"}, Etiquetas},
                                              {{"&PRODUCTO", "file-earmark-richtext"}, Producto},
                                              {{"&CARTEL", "easel"}, Cartel}});
    try {
        if (choice == Etiquetas)
            LabelPrint(context, parent, article).run();
        else if (choice == Producto)
            printSheet(context, parent, article);
        else if (choice == Cartel)
            printCard(context, parent, article);
    } catch (const std::exception& error) {
        // A failure, or a wait for another workstation that the user gave up.
        report(parent, error);
    }
    return choice;
}

} // namespace tarvelo
