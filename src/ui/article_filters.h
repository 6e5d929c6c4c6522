#pragma once

#include "data/article_search.h"
#include "ui/theme.h"

#include <QWidget>

class QLabel;

namespace tarvelo {

class ChoiceBox;

/// What the text of an article search is the beginning of. It also decides which lists apply.
enum class SearchMode {
    None,         ///< Not chosen yet: no list applies.
    CodigoFisico, ///< Only the colour applies.
    Descripcion,  ///< Every list applies.
};

/// The drop-down lists that narrow an article search, each under its caption.
///
/// Every list has an entry for "any", also after its master row was deleted. The lists are empty until
/// setKind(). A screen that never calls setMode() has all of them usable, under plain captions.
class ArticleFilters : public QWidget {
    Q_OBJECT

public:
    enum List { Color, Marca, Familia, Genero, Temporada, Estado };

    struct Setup {
        /// In the order in which they are laid out.
        std::vector<List> lists{Color, Marca, Familia, Genero, Temporada};
        /// 0 puts them in one row.
        int columns = 0;
        /// "COLOR :" rather than "COLOR".
        bool colons = true;
        /// Otherwise the accessories' "UNISEX" follows "TODOS".
        bool unisexBeforeTodos = false;
    };

    ArticleFilters(Store& store, const Setup& setup);

    /// Lays the lists out again, in that many columns (0 puts them in one row), with the rows that far apart.
    void setColumns(int columns, int rowSpacing = theme::Gap);

    /// Fills the lists afresh for the kind, and resets them.
    void setKind(Kind kind);
    /// Puts every list on its entry for "any".
    void reset();
    /// Makes the lists that apply usable, under red captions. The others keep their entry, which is ignored.
    void setMode(SearchMode mode);
    SearchMode mode() const { return m_mode; }

    /// The kind, the chosen entries that apply, and `text` as the mode reads it.
    ArticleFilter filter(const QString& text = {}) const;
    /// The lists that narrow the search, as a print states them: "COLOR : NEGRO".
    QStringList description() const;

Q_SIGNALS:
    /// The user chose an entry, which has become its list's tooltip.
    void chosen();

private:
    struct Entry {
        List list;
        QLabel* caption;
        ChoiceBox* box;
    };

    void fill(const Entry& entry);
    int anyKey(List list) const;
    bool applies(List list) const;

    Store& m_store;
    const bool m_unisexBeforeTodos;
    std::vector<Entry> m_entries;
    /// Each list under its caption.
    std::vector<QWidget*> m_fields;
    Kind m_kind = Kind::Calzado;
    SearchMode m_mode = SearchMode::Descripcion;
};

} // namespace tarvelo
