#pragma once

#include "core/codes.h"
#include "core/dates.h"
#include "core/money.h"

#include <QLineEdit>
#include <QTableView>

#include <functional>
#include <optional>
#include <vector>

namespace tarvelo {

/// A read-only list with headings. Screens use it as a Table of their own row type.
class Grid : public QTableView {
    Q_OBJECT

public:
    struct Heading {
        QString text;
        /// In pixels; or, when negative, shares of the width that is left.
        int width = -1;
        Qt::Alignment alignment = Qt::AlignLeft;
    };

    /// -1 for none.
    int selectedIndex() const;
    /// Selects a row, which becomes the current one; -1 selects none and leaves the current row as it is.
    /// This is not a choice.
    void select(int index);
    /// Makes a row the current one without selecting it, as a line just added is; -1 for none. The current
    /// row is the one that the user last chose or moved to, or this one: it is scrolled into view now, and
    /// kept in view while the list's room or its rows' height change and when its rows are shown afresh,
    /// until the user scrolls the list.
    void keepInView(int index);
    /// Says why the list is empty while it is.
    void setPlaceholder(const QString& text);
    /// Makes this the list of what the box finds: from the box, Down goes into the list, and Enter chooses
    /// the one row found or, when there are more, goes into the list as well.
    void listFindsOf(QLineEdit* box);

    /// Keeps `rows` rows on show: when its room is short of that many at full height, the rows get lower,
    /// down to LowestRow, rather than one of them going out of view. Asks for that many rows at full height.
    void keepRowsShown(int rows);
    /// Asks for no more room than the headings and `rows` rows at full height, and takes no less.
    void setLeastRows(int rows);

    /// Rows as low as this still take a finger and their text.
    static constexpr int LowestRow = 28;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    /// The user clicked a row or pressed Enter on it. The arrow keys only move the selection.
    void chosen(int index);

protected:
    explicit Grid(const QString& accessibleName);

    void setHeadings(std::vector<Heading> headings);
    /// Shows `count` rows afresh, with none selected.
    void showRows(int count);
    virtual QString cellText(int index, int column) const = 0;
    virtual bool isRed(int index) const = 0;
    virtual bool isYellow(int index) const = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Model;
    class Delegate;

    void shareWidth();
    void fitRows();
    void showCurrent();
    int heightOfRows(int rows, int rowHeight) const;

    Model* m_model;
    /// Of keepRowsShown().
    int m_keptRows = 0;
    /// Of setLeastRows().
    int m_leastRows = 0;
    /// The row kept in view, -1 for none.
    int m_current = -1;
    QString m_placeholder;
    QLineEdit* m_searchBox = nullptr;
};

/// A Grid over a vector of rows:
///     new Table<Line>("Líneas", {{"U", &Line::units, 48}, {"Descripción", &Line::descrip}})
template <class Row>
class Table : public Grid {
public:
    /// `read` is a member or a function of the row that gives a QString, int, Code, Money, Percent or
    /// QDate, which also decides the alignment unless one is given.
    struct Column {
        template <class Read>
        Column(QString text, Read read, int width = -1, Qt::Alignment alignment = {})
            : heading{std::move(text), width, alignment},
              cell([read](const Row& row) { return shown(std::invoke(read, row)); })
        {
            using Value = std::remove_cvref_t<std::invoke_result_t<Read, const Row&>>;
            if (!alignment)
                heading.alignment = std::is_same_v<Value, QString> || std::is_same_v<Value, QDate>
                                        ? Qt::AlignLeft
                                        : Qt::AlignRight;
        }

        Heading heading;
        std::function<QString(const Row&)> cell;
    };

    Table(const QString& accessibleName, std::vector<Column> columns) : Grid(accessibleName)
    {
        setColumns(std::move(columns));
    }

    void setColumns(std::vector<Column> columns)
    {
        m_columns = std::move(columns);
        std::vector<Heading> headings;
        for (const Column& column : m_columns)
            headings.push_back(column.heading);
        setHeadings(std::move(headings));
    }

    /// Selects none.
    void setRows(std::vector<Row> rows)
    {
        m_rows = std::move(rows);
        showRows(int(m_rows.size()));
    }
    const std::vector<Row>& rows() const { return m_rows; }
    /// A copy, which stays valid when the table is filled again.
    Row at(int index) const { return m_rows.at(size_t(index)); }

    /// Which rows show red, as lines marked for removal do.
    void setRed(std::function<bool(const Row&)> isRed) { m_isRed = std::move(isRed); }
    void setYellow(std::function<bool(const Row&)> isYellow) { m_isYellow = std::move(isYellow); }

protected:
    QString cellText(int index, int column) const override
    {
        return m_columns[size_t(column)].cell(m_rows[size_t(index)]);
    }
    bool isRed(int index) const override { return m_isRed && m_isRed(m_rows[size_t(index)]); }
    bool isYellow(int index) const override { return m_isYellow && m_isYellow(m_rows[size_t(index)]); }

private:
    static QString shown(const QString& text) { return text; }
    static QString shown(qint64 number) { return QString::number(number); }
    template <class Tag>
    static QString shown(Code<Tag> code)
    {
        return shown(code.value());
    }
    static QString shown(Money amount) { return amount.toString(); }
    static QString shown(Percent rate) { return rate.toString(); }
    static QString shown(QDate date) { return formatDate(date); }

    std::vector<Column> m_columns;
    std::vector<Row> m_rows;
    std::function<bool(const Row&)> m_isRed;
    std::function<bool(const Row&)> m_isYellow;
};

} // namespace tarvelo
