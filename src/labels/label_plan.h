#pragma once

#include "data/article.h"
#include "informes/report_data.h"
#include "labels/label_format.h"

// Works out what to print. Nothing here touches the store or a printer.

namespace tarvelo {

/// An article with all else that its labels show.
struct LabelSource {
    Article article;
    /// The label of each slot.
    QStringList sizes;
    QString colour;
    /// The key word of the cost code.
    QString palabra;
};

/// What goes to the printer in one piece.
struct LabelJob {
    QString report;
    /// One per position; an empty one leaves its position blank.
    ReportRows labels;
    /// Why the labels have no barcode, to be told before the job.
    QString refusal;
    /// The progress note to show after the job, if any.
    QString note;
};

struct LabelPlan {
    std::vector<LabelJob> jobs;
    /// The positions used on the last sheet, when the next print is to go on from there.
    std::optional<int> counter;
};

/// Empty for an article that has none.
QString physicalCodeOf(const Article& article);

/// The labels of one size, or of an accessory, whose slot is 0. A sheet goes on after `counter` positions.
LabelPlan imprimir(const LabelSource& source, const LabelFormat& format, int slot, int count, int counter);

/// The same count for every size whose stock is not 0. Each size starts a fresh sheet.
LabelPlan etiquetas(const LabelSource& source, const LabelFormat& format, int count);
/// The same with each size's own stock as its count.
LabelPlan etiquetasv(const LabelSource& source, const LabelFormat& format);

} // namespace tarvelo
