#pragma once

#include "data/installation.h"

#include <QDate>

namespace tarvelo {

/// Makes the two databases of a new shop with their delivered rows; ADMIN gets the given password.
/// Refuses a folder that already holds either of them.
void createData(const Installation& installation, const QString& adminPassword, QDate today);

struct MadeTable {
    QString name;
    QStringList columns;
};

/// The tables that createData makes in one of the databases, "main" or "LIBRES", with their columns.
const std::vector<MadeTable>& madeTables(const QString& database);

} // namespace tarvelo
