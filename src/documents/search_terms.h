#pragma once

#include "data/article_search.h"

namespace tarvelo {

/// A column by which documents are searched, and how a typed text is compared with it.
struct SearchField {
    enum Match { Number, Date, Prefix, ScrambledPrefix };

    const char* column;
    Match match;
};

/// What the user looks for among the documents of one year.
struct SearchTerms {
    int year = 0;
    SearchField field;
    QString text;
};

/// A text that is no number or no date, where one is expected, selects nothing.
Condition searchCondition(const SearchTerms& terms, const QString& yearColumn);

/// The years of PERIODO, the current one and every year that has a document in the table, ascending.
QStringList searchYears(Store& store, QDate today, const QString& table, const QString& dateColumn);

} // namespace tarvelo
