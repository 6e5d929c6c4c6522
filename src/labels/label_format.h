#pragma once

#include "data/settings.h"

#include <QSize>

namespace tarvelo {

/// One of the papers that labels are printed on.
struct LabelFormat {
    LabelLayout layout;
    /// As the screens name it.
    const char* name;
    /// The labels across and down one page.
    QSize grid;
    /// The report layouts, by article kind.
    std::array<const char*, 3> reports;
    /// Told when a sheet's counter is typed beyond its size; rolls have no counter.
    const char* overLimit = nullptr;

    int labelsPerPage() const { return grid.width() * grid.height(); }
    /// A sheet is used up over several prints; the other formats come on a roll.
    bool isSheet() const { return grid.height() > 1; }
};

inline constexpr std::array<LabelFormat, 5> LabelFormats{{
    {LabelLayout::Label57x32, "57X32mm", {1, 1}, {"etiquetaz1", "etiquetat1", "etiquetac1"}},
    {LabelLayout::Label24x12, "24X12mm", {1, 1}, {"etiqueta2", "etiqueta2", "etiquetac2"}},
    {LabelLayout::Label11x19, "11X19mm", {2, 1}, {"etiqueta3", "etiqueta3", "etiquetac3"}},
    {LabelLayout::SheetOf55,
     "HOJA DE 55",
     {5, 11},
     {"etiquetasapi1z", "etiquetasapi1t", "etiquetasapi1c"},
     "El máximo de etiquetas permitidas son 55"},
    {LabelLayout::SheetOf91,
     "HOJA DE 91",
     {7, 13},
     {"etiquetasapi2", "etiquetasapi2", "etiquetasapi2c"},
     "El máximo de etiquetas permitidas son 91"},
}};

/// Null for a setting that names no paper: never chosen, or to be chosen at each print.
const LabelFormat* formatOf(LabelLayout layout);

} // namespace tarvelo
