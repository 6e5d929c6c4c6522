/*
 * Builds the SQL with which documents are searched by one field within one year, and lists the
 * years on offer. fieldCondition compares the field, and searchCondition appends the year;
 * placeholders and values have to stay in the same order.
 */
#include "documents/search_terms.h"

#include "core/dates.h"
#include "core/text.h"

#include <set>

namespace tarvelo {
namespace {

int leadingNumber(const QString& text)
{
    // Takes the digits before the first other character: "12/A" gives 12, while "A12" leaves
    // nothing to convert and gives 0.
    return text.first(std::ranges::find_if_not(text, [](QChar c) { return c.isDigit(); }) - text.begin())
        .toInt();
}

Condition fieldCondition(const SearchField& field, const QString& text)
{
    const QString equals = QString("%1 = ?").arg(field.column);
    const QString begins = QString("starts_with(COALESCE(%1, ''), ?)").arg(field.column);
    switch (field.match) {
    case SearchField::Number: return {equals, {leadingNumber(text)}};
    case SearchField::Date:
        // FALSE has no placeholder and so carries no value, which keeps the later year values in
        // step.
        return parseDate(text).isValid() ? Condition{equals, {parseDate(text)}} : Condition{"FALSE"};
    case SearchField::Prefix: return {begins, {text}};
    case SearchField::ScrambledPrefix: return {begins, {encript1(text)}};
    }
    Q_UNREACHABLE();
}

} // namespace

Condition searchCondition(const SearchTerms& terms, const QString& yearColumn)
{
    Condition condition = fieldCondition(terms.field, terms.text.trimmed());
    condition.sql += QString(" AND %1 BETWEEN ? AND ?").arg(yearColumn);
    condition.values.insert(condition.values.end(), {QDate(terms.year, 1, 1), QDate(terms.year, 12, 31)});
    return condition;
}

QStringList searchYears(Store& store, QDate today, const QString& table, const QString& dateColumn)
{
    std::set<QString> years{QString::number(today.year())};
    for (const QString& year : store.texts("SELECT substr(ANO, 1, 4) FROM PERIODO"))
        years.insert(year);

    // One step of the date index per year, instead of reading every document.
    const QString yearAfter =
        QString("SELECT substr(%2, 1, 4) FROM %1 WHERE %2 > ? AND NOT DELETED ORDER BY %2 LIMIT 1")
            .arg(table, dateColumn);
    // Each query finds the first date after the last day of the year just found. With documents in
    // 2019 and 2022, "2019-12-31" leads straight to 2022, and the empty answer after that ends the
    // loop.
    for (QString year = store.text(yearAfter, {""}); !year.isEmpty();
         year = store.text(yearAfter, {year + "-12-31"}))
        years.insert(year);
    // The set has removed duplicates and sorted the years; as text this is also their numeric
    // order while they have four digits.
    return {years.begin(), years.end()};
}

} // namespace tarvelo
