#pragma once

#include "ui/boxes.h"
#include "ui/grid.h"
#include "ui/layout.h"

namespace tarvelo {

inline const QString SearchPrompt = "INTRODUZCA EL DATO A BUSCAR :";

/// A list of records under a search box, which shows only while the user searches.
template <class Record>
class SearchList : public QWidget {
public:
    using Columns = std::vector<typename Table<Record>::Column>;

    explicit SearchList(Columns columns, const QString& prompt = SearchPrompt)
        : m_field(field(prompt, m_box)), m_table(new Table<Record>("Resultados", std::move(columns)))
    {
        setLayout(vbox({m_field, grow(m_table)}));
        m_table->listFindsOf(m_box);
        m_field->hide();
    }

    /// The same with and without the box, so that a Dialog keeps its size.
    QSize sizeHint() const override { return {720, 344}; }

    TextBox* box() const { return m_box; }
    Table<Record>* table() const { return m_table; }

    /// Empties the list and shows the box, whose last text the next key replaces.
    void startSearch()
    {
        showRows({}, m_box->echoMode() == QLineEdit::Password
                         ? "Escriba la clave completa"
                         : "Escriba el comienzo del dato, o un espacio para verlos todos");
        m_field->show();
        m_box->setFocus();
        m_box->selectAll();
    }
    void endSearch() { m_field->hide(); }

    void showRows(std::vector<Record> rows, const QString& placeholder = "No se ha encontrado ningún dato")
    {
        m_table->setRows(std::move(rows));
        m_table->setPlaceholder(placeholder);
    }

private:
    TextBox* m_box = new TextBox(30);
    QWidget* m_field;
    Table<Record>* m_table;
};

} // namespace tarvelo
