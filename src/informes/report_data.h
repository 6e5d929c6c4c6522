#pragma once

#include "informes/report_layout.h"

namespace tarvelo {

using ReportRows = std::vector<ReportValues>;

/// What a layout is printed over: texts only, already formatted.
struct ReportData {
    /// Seen everywhere on the report.
    ReportValues values;
    /// One per "detail". On a sheet of labels an empty row leaves its position blank.
    ReportRows rows;
    /// Further lists, for nodes with "each".
    QHash<QString, ReportRows> tables;

    /// Adds one of the totals that a listing shows side by side under its last row.
    void addFigure(const QString& caption, const QString& value)
    {
        values["FIGURES"] = "1";
        tables["FIGURES"].push_back({{"CAPTION", caption}, {"VALUE", value}});
    }
};

} // namespace tarvelo
