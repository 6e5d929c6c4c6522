#include "labels/label_store.h"

#include "data/lookups.h"

namespace tarvelo {

LabelSource readLabelSource(Store& store, const Article& article)
{
    return {.article = article,
            .sizes = sizeLabels(store, article.key.kind, article.genero),
            .colour = nameOf(colours(store), article.colour.value()),
            .palabra = readContenedor(store).palabra};
}

LabelLayout readLabelLayout(Store& store, Kind kind)
{
    const Tpv tpv = readTpv(store);
    return std::array{tpv.etiqzap, tpv.etiqtex, tpv.etiqcom}[size_t(kind)];
}

int readSheetCounter(Store& store, const LabelFormat& format)
{
    if (!format.isSheet())
        return 0;
    const Tpv tpv = readTpv(store);
    return qMax(0, format.layout == LabelLayout::SheetOf55 ? tpv.contetiq1 : tpv.contetiq2);
}

HeldSheetCounter::HeldSheetCounter(Store& store, const LabelFormat& sheet)
    : m_store(store), m_sheet(sheet), m_lock(store.installation(), "TPV")
{
    m_store.waitFor(m_lock, AdvisoryLock::Exclusive);
}

void HeldSheetCounter::store(int counter)
{
    m_store.update("TPV", {{m_sheet.layout == LabelLayout::SheetOf55 ? "CONTETIQ1" : "CONTETIQ2", counter}});
}

void storeSheetCounter(Store& store, const LabelFormat& sheet, int counter)
{
    HeldSheetCounter(store, sheet).store(counter);
}

void storeLabelSetup(Store& store, Kind kind, LabelLayout layout, int contetiq1, int contetiq2)
{
    const char* column = std::array{"ETIQZAP", "ETIQTEX", "ETIQCOM"}[size_t(kind)];
    store.update("TPV", {{column, int(layout)}, {"CONTETIQ1", contetiq1}, {"CONTETIQ2", contetiq2}});
}

} // namespace tarvelo
