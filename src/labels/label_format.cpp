/*
 * Finds a format by its layout, returning a pointer into the constant table itself.
 */
#include "labels/label_format.h"

namespace tarvelo {

const LabelFormat* formatOf(LabelLayout layout)
{
    const auto found = std::ranges::find(LabelFormats, layout, &LabelFormat::layout);
    return found == LabelFormats.end() ? nullptr : &*found;
}

} // namespace tarvelo
