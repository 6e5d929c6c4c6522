#pragma once

#include "core/codes.h"
#include "core/money.h"

#include <QByteArrayView>
#include <QDate>
#include <QString>

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace SQLite {
class Column;
class Statement;
} // namespace SQLite

namespace tarvelo {

/// Something to bind to a "?", in the form in which the store keeps its type.
class Value {
public:
    Value(qint64 number) : m_value(number) {}
    Value(int number) : Value(qint64(number)) {}
    Value(std::same_as<bool> auto flag) : Value(qint64(flag)) {}
    Value(Money amount) : Value(amount.cents()) {}
    Value(Percent rate) : Value(rate.hundredths()) {}
    template <class Tag>
    Value(Code<Tag> code) : Value(code.value())
    {}
    Value(const QString& text) : m_value(text.toStdString()) {}
    Value(const char* text) : m_value(std::string(text)) {}
    Value(QDate date) : Value(date.toString(Qt::ISODate)) {}

    void bindTo(SQLite::Statement& statement, int position) const;

private:
    std::variant<qint64, std::string> m_value;
};
using Values = std::vector<Value>;

/// A column and what to write into it. The column's name never comes from outside the program.
struct Field {
    QString column;
    Value value;
};
using Fields = std::vector<Field>;

/// The row that a query has reached. NULL, as an outer join gives it, reads as 0 or as empty.
class Row {
public:
    /// A column of the result, by name or by position from 0. Positions are faster on long results.
    class Column {
    public:
        Column(int position) : m_position(position) {}
        Column(const char* name) : m_name(name) {}
        Column(const QString& name) : m_name(name.toStdString()) {}

    private:
        friend Row;
        int m_position = -1;
        std::string m_name;
    };

    explicit Row(SQLite::Statement& statement);
    Row(const Row&) = delete;
    Row& operator=(const Row&) = delete;
    ~Row();

    qint64 number(const Column& column) const;
    QString text(const Column& column) const;
    /// The text as it is stored, valid until the query moves on.
    QByteArrayView utf8(const Column& column) const;
    QDate date(const Column& column) const;
    int integer(const Column& column) const { return int(number(column)); }
    bool flag(const Column& column) const { return number(column) != 0; }
    Money money(const Column& column) const { return Money::fromCents(number(column)); }
    Percent percent(const Column& column) const { return Percent::fromHundredths(number(column)); }

private:
    const SQLite::Column& at(const Column& column) const;

    SQLite::Statement& m_statement;
    /// Each made once for the whole result, which makes reading a value much cheaper on long results.
    mutable std::vector<std::unique_ptr<SQLite::Column>> m_columns;
};

} // namespace tarvelo
