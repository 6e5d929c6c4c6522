#include "informes/printing.h"

#include "core/dates.h"
#include "data/settings.h"
#include "informes/preview.h"
#include "informes/report.h"
#include "ui/grid.h"

namespace tarvelo {
namespace {

class PrinterChooser : public Screen {
public:
    PrinterChooser(QWidget* parent, const QStringList& printers)
        : Screen(parent, "printerChooser", "IMPRESORAS", Dialog)
    {
        auto* list = new Table<QString>("Impresoras", {{"Impresora", std::identity()}});
        list->setRows({printers.begin(), printers.end()});
        list->setPlaceholder("No hay ninguna impresora instalada en este equipo");
        on(list, &Grid::chosen, [this, list](int index) {
            m_chosen = list->at(index);
            accept();
        });
        setBody(
            vbox({list, hbox({spacer(), escapeButton(faces::Cancelar, {}, Button::Wide)})}, theme::Margin));
    }

    const QString& chosen() const { return m_chosen; }

private:
    QString m_chosen;
};

QString joined(QStringList pieces, const QString& separator)
{
    pieces.removeAll(QString());
    return pieces.join(separator);
}

ReportValues companyValues(const Empresa& company)
{
    const QString province = company.provincia == company.poblacion || company.provincia.isEmpty()
                                 ? QString()
                                 : "(" + company.provincia + ")";
    ReportValues values;
    for (const auto& [column, text] : EmpresaTexts)
        values.insert(column, company.*text);
    values.insert("SHOP_TOWN", joined({company.cPostal, company.poblacion, province}, " "));
    values.insert("SHOP_PHONES", joined({company.telefono1, company.telefono2}, " / "));
    return values;
}

} // namespace

PrintJob makeReport(Context& context, const QString& layout, ReportData data)
{
    ReportValues values = companyValues(readEmpresa(context.store));
    const QDateTime now = context.desktop.now();
    values.insert({{"TODAY", formatDate(now.date())}, {"NOW", formatTime(now.time())}});
    values.insert(data.values);
    data.values = values;
    return layOut(ReportLayout::load(context.store.installation().layoutsFolder(), layout), std::move(data));
}

bool printReport(Context& context, QWidget* parent, const QString& layout, ReportData data,
                 const QString& printer, PrintVia via)
{
    try {
        return context.desktop.print(parent, makeReport(context, layout, std::move(data)), printer, via);
    } catch (const Failure& failure) {
        report(parent, failure);
        return false;
    }
}

QString choosePrinter(Context& context, QWidget* parent)
{
    PrinterChooser chooser(parent, context.desktop.printerNames());
    chooser.exec();
    return chooser.chosen();
}

bool checkListingSettings(Context& context, QWidget* parent, Logo logo)
{
    try {
        const Printers printers = readContenedor(context.store).printers;
        if (printers.listados.isEmpty() && !printers.chooseAtPrint)
            inform(parent, "No ha configurado la Impresora para Listados", 4000ms);
        else if (logo == Logo::Required && readEmpresa(context.store).logo.isEmpty())
            inform(parent, "No ha configurado el Logo de la Empresa", 4000ms);
        else
            return true;
    } catch (const Failure& failure) {
        report(parent, failure);
    }
    return false;
}

void showListing(Context& context, QWidget* parent, const QString& layout, ReportData data)
{
    try {
        const Printers printers = readContenedor(context.store).printers;
        const PrintJob job = makeReport(context, layout, std::move(data));
        if (printers.chooseAtPrint)
            context.desktop.print(parent, job, printers.listados, PrintVia::Dialog);
        else
            Preview(context.desktop, parent, job, printers.listados).exec();
    } catch (const Failure& failure) {
        report(parent, failure);
    }
}

void printListing(Context& context, QWidget* parent, const QString& layout, ReportData data, Logo logo)
{
    if (checkListingSettings(context, parent, logo))
        showListing(context, parent, layout, std::move(data));
}

} // namespace tarvelo
