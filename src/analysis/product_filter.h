#pragma once

#include "analysis/grouping.h"

#include <QWidget>

class QLabel;

namespace tarvelo {

class ArticleFilters;
class Button;
class TextBox;
enum class SearchMode;

/// What the product filter looks among.
struct SearchScope {
    /// Nothing for the lines without an article.
    std::optional<Kind> kind;
};

/// Asks for the kind; nothing when the user leaves the chooser.
std::optional<SearchScope> frminvga(QWidget* parent);

/// The panel that narrows a per-size list to the articles of one kind that match a search.
class ProductFilter : public QWidget {
    Q_OBJECT

public:
    explicit ProductFilter(Store& store);

    /// Shows the panel with an empty search.
    void mostrar(SearchScope scope);
    /// The rows that the search keeps.
    ProductRows buscarp(const ProductRows& rows) const;
    /// The search, as prints state it.
    QStringList description() const;

Q_SIGNALS:
    /// The user typed or chose in a list. Switching the search mode is no search.
    void edited();
    void dismissed();

private:
    void setMode(SearchMode mode);

    Store& m_store;
    SearchScope m_scope;
    QLabel* m_title;
    TextBox* m_search;
    ArticleFilters* m_lists;
    Button* m_codigoFisico;
    Button* m_descripcion;
};

} // namespace tarvelo
