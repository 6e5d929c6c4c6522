#include "data/row.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace tarvelo {

void Value::bindTo(SQLite::Statement& statement, int position) const
{
    if (const auto* number = std::get_if<qint64>(&m_value))
        statement.bind(position, int64_t(*number));
    else
        statement.bind(position, std::get<std::string>(m_value));
}

qint64 Row::number(const Column& column) const
{
    return m_statement.getColumn(positionOf(column)).getInt64();
}

QString Row::text(const Column& column) const
{
    return QString::fromUtf8(m_statement.getColumn(positionOf(column)).getText());
}

QDate Row::date(const Column& column) const
{
    return QDate::fromString(text(column), Qt::ISODate);
}

int Row::positionOf(const Column& column) const
{
    return column.m_position >= 0 ? column.m_position : m_statement.getColumnIndex(column.m_name.c_str());
}

} // namespace tarvelo
