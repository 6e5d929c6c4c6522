#include "analysis/product_screen.h"

#include "informes/printing.h"
#include "stock/line.h"
#include "ui/choice_panel.h"

namespace tarvelo {
namespace {

enum class View { Inventario, Sizes };

std::optional<View> frmvergan(QWidget* parent, Kind kind, const QString& descrip)
{
    const Face sizes{kind == Kind::Calzado ? "&Numeración" : "&Tallas", "rulers"};
    return choose<View>(parent, {"frmvergan", "VER", descrip, Face{"Cerrar", "x-lg"}, "Ferlanto"},
                        {{{"&Inventario", "box-seam"}, View::Inventario}, {sizes, View::Sizes}});
}

Table<ProductRow>* makeList(const QString& name, bool withSizes)
{
    std::vector<Table<ProductRow>::Column> columns{
        {"U", [](const ProductRow& row) { return row.sums.unid; }, 64, Qt::AlignHCenter},
        {"Descripción", &ProductRow::descrip, -5},
        {"Color", &ProductRow::colorr, -2},
        {"Inventario", [](const ProductRow& row) { return lineKindWord(row.article); }, 140}};
    if (withSizes)
        columns.insert(columns.begin() + 2, {"N/T", &ProductRow::numtal, 60, Qt::AlignHCenter});
    return new Table<ProductRow>(name, std::move(columns));
}

} // namespace

ProductScreen::ProductScreen(Context& context, QWidget* parent, const Setup& setup, Trade trade,
                             const QString& nothingToFilter)
    : PeriodScreen(context, parent, setup), m_trade(trade), m_nothingToFilter(nothingToFilter),
      m_articles(makeList("Productos", false)), m_sizes(makeList("Productos por talla", true)),
      m_productFilter(new ProductFilter(context.store))
{
    on(m_articles, &Grid::chosen, [this](int index) { chooseArticle(m_articles->at(index)); });
    on(m_sizes, &Grid::chosen, [this] { focusImprimir(); });
    on(m_productFilter, &ProductFilter::edited, [this] { buscarp(); });
    on(m_productFilter, &ProductFilter::dismissed, [this] { ocultar(); });
    m_sizes->setPlaceholder("No hay ningún producto que mostrar");
    arrange({.list = m_articles,
             .beside = {grow(m_sizes), m_productFilter},
             .buttons = {m_cerrarLista, button({"PRODUCTOS", "funnel"}, [this] { productos(); })}});
    for (QWidget* widget : std::initializer_list<QWidget*>{m_sizes, m_productFilter, m_cerrarLista})
        widget->hide();
}

ReportData ProductScreen::reportOf(const ProductRows& rows) const
{
    ReportData data = newReport();
    for (const ProductRow& row : rows) {
        ReportValues values{{"UNID", QString::number(row.sums.unid)},
                            {"DESCRIP", row.descrip},
                            {"NUMTAL", row.numtal},
                            {"COLORR", row.colorr},
                            {"TINV", lineKindWord(row.article)},
                            // Lines without a physical code store "0", which is no code to print.
                            {"CODFISIC", row.codfisic.trimmed() == "0" ? QString() : row.codfisic}};
        values.insert(amountsOf(row.sums));
        data.rows.push_back(std::move(values));
    }
    data.addFigure("UNIDADES", QString::number(calculos(rows).unid));
    return data;
}

PeriodScreen::Result ProductScreen::load(const Selection& selection)
{
    m_grouping = tabla(store(), m_trade, selection);
    Result result = resultOf(selection, calculos(m_grouping.byArticle));
    result.found = !m_grouping.byArticle.empty();
    m_articles->setRows(m_grouping.byArticle);
    if (m_showsSizes)
        m_sizes->setRows(m_grouping.bySize);
    return result;
}

void ProductScreen::clearLists()
{
    m_grouping = {};
    m_articles->setRows({});
    m_sizes->setRows({});
    m_narrowedBy.clear();
}

void ProductScreen::imprimir()
{
    if (!checkListingSettings(context(), this))
        return;
    if (m_showsSizes)
        printSizes(m_sizes->rows());
    else
        printPeriod(m_grouping);
}

QStringList ProductScreen::filterTexts() const
{
    return PeriodScreen::filterTexts() + m_narrowedBy;
}

bool ProductScreen::mayChart() const
{
    return PeriodScreen::mayChart() && !m_showsSizes;
}

void ProductScreen::refresh()
{
    PeriodScreen::refresh();
    m_articles->setVisible(!m_showsSizes);
    m_sizes->setVisible(m_showsSizes);
    m_cerrarLista->setVisible(m_showsSizes);
    periodBar().setRangeOffered(m_productFilter->isHidden());
}

void ProductScreen::chooseArticle(const ProductRow& row)
{
    if (!row.article)
        return;
    const Kind kind = row.article->kind;
    const std::optional<View> view =
        kind == Kind::Complementos ? View::Inventario : frmvergan(this, kind, row.descrip);
    if (view == View::Inventario) {
        openArticle(row.article);
    } else if (view == View::Sizes) {
        showSizes(numtal(m_grouping.bySize, *row.article), {"Artículo : " + row.descrip});
        m_cerrarLista->setFocus();
    }
}

void ProductScreen::productos()
{
    if (!require(hasRows(), nullptr, m_nothingToFilter, 1500ms))
        return;
    if (const std::optional<SearchScope> scope = frminvga(this)) {
        m_productFilter->mostrar(*scope);
        buscarp();
    } else {
        ocultar();
    }
}

void ProductScreen::buscarp()
{
    showSizes(m_productFilter->buscarp(m_grouping.bySize), m_productFilter->description());
}

void ProductScreen::ocultar()
{
    m_productFilter->hide();
    closeSizes();
}

void ProductScreen::showSizes(ProductRows rows, const QStringList& narrowedBy)
{
    m_sizes->setRows(std::move(rows));
    m_narrowedBy = narrowedBy;
    m_showsSizes = true;
    refresh();
}

void ProductScreen::closeSizes()
{
    m_narrowedBy.clear();
    m_showsSizes = false;
    refresh();
}

} // namespace tarvelo
