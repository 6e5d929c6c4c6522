#pragma once

#include "analysis/period_screen.h"
#include "analysis/product_filter.h"
#include "ui/grid.h"

namespace tarvelo {

/// An analysis by products: the list of articles or, in its place, a list of sizes, and the product filter.
class ProductScreen : public PeriodScreen {
protected:
    ProductScreen(Context& context, QWidget* parent, const Setup& setup, Trade trade,
                  const QString& nothingToFilter);

    /// The totals and remarks of a period whose lines add up to `sums`.
    virtual Result resultOf(const Selection& selection, const Sums& sums) = 0;
    /// Asks what to print of the whole period, and prints it.
    virtual void printPeriod(const Grouping& grouping) = 0;
    virtual void printSizes(const ProductRows& rows) = 0;
    /// What a print shows of a row's sums.
    virtual ReportValues amountsOf(const Sums& sums) const = 0;

    /// A new report over the rows, with their units as its first figure.
    ReportData reportOf(const ProductRows& rows) const;

private:
    Result load(const Selection& selection) final;
    void clearLists() final;
    void imprimir() final;
    QStringList filterTexts() const final;
    bool mayChart() const final;
    void refresh() final;

    void chooseArticle(const ProductRow& row);
    void productos();
    void buscarp();
    void ocultar();
    void showSizes(ProductRows rows, const QStringList& narrowedBy);
    void closeSizes();

    const Trade m_trade;
    const QString m_nothingToFilter;
    Grouping m_grouping;
    bool m_showsSizes = false;
    /// Why the list of sizes holds fewer than all.
    QStringList m_narrowedBy;

    Table<ProductRow>* m_articles;
    Table<ProductRow>* m_sizes;
    ProductFilter* m_productFilter;
    Button* m_cerrarLista = button({"CERRAR LISTA", "x-square"}, [this] { closeSizes(); });
};

} // namespace tarvelo
