/*
 * Binds values to statements and reads the columns of the row that a query has reached. The
 * readers go through Row::at, which finds a column by position or name and keeps the
 * SQLite::Column it makes. That object reads from the statement's current row, so one serves the
 * whole result.
 */
#include "data/row.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <stdexcept>

namespace tarvelo {

void Value::bindTo(SQLite::Statement& statement, int position) const
{
    if (const auto* number = std::get_if<qint64>(&m_value))
        statement.bind(position, int64_t(*number));
    else
        statement.bind(position, std::get<std::string>(m_value));
}

Row::Row(SQLite::Statement& statement) : m_statement(statement) {}

Row::~Row() = default;

qint64 Row::number(const Column& column) const
{
    return at(column).getInt64();
}

QString Row::text(const Column& column) const
{
    return QString::fromUtf8(utf8(column));
}

QByteArrayView Row::utf8(const Column& column) const
{
    const SQLite::Column& value = at(column);
    // The text first: its length is known only once it is text.
    const char* text = value.getText();
    return {text, value.getBytes()};
}

QDate Row::date(const Column& column) const
{
    // NULL, or text that is no ISO date, gives an invalid QDate.
    return QDate::fromString(text(column), Qt::ISODate);
}

const SQLite::Column& Row::at(const Column& column) const
{
    // A name is looked up again at each read, while a position of 0 or above is used as it is.
    const int position =
        column.m_position >= 0 ? column.m_position : m_statement.getColumnIndex(column.m_name.c_str());
    if (m_columns.empty())
        m_columns.resize(size_t(m_statement.getColumnCount()));
    if (position >= 0 && size_t(position) < m_columns.size()) {
        std::unique_ptr<SQLite::Column>& made = m_columns[size_t(position)];
        if (!made)
            made = std::make_unique<SQLite::Column>(m_statement.getColumn(position));
        return *made;
    }
    // Throws, as for every other fault of a query.
    m_statement.getColumn(position);
    throw std::logic_error("column out of range");
}

} // namespace tarvelo
