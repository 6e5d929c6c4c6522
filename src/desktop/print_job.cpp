/*
 * Puts a job's pages on a printer or a PDF file alike; setUp() comes before paintOn(), because the
 * first page takes its size when painting begins.
 */
#include "desktop/print_job.h"

#include <QPainter>
#include <QPdfWriter>

namespace tarvelo {

void PrintJob::setUp(QPagedPaintDevice& device) const
{
    // A wide label is a page of its own size, but wide A4 is the same paper turned round.
    const bool turned = pageSize == QSizeF(297, 210);
    // A4 given as 297 x 210 becomes 210 x 297 in landscape; a label of 100 x 50 keeps its size, in
    // portrait.
    device.setPageSize(QPageSize(turned ? pageSize.transposed() : pageSize, QPageSize::Millimeter, {},
                                 QPageSize::ExactMatch));
    device.setPageOrientation(turned ? QPageLayout::Landscape : QPageLayout::Portrait);
    device.setPageMargins({}, QPageLayout::Millimeter);
}

bool PrintJob::paintOn(QPagedPaintDevice& device) const
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    constexpr double MillimetresPerInch = 25.4;
    for (int page = 0; page < pageCount; ++page) {
        // Beginning to paint has already opened the first page.
        if (page > 0 && !device.newPage())
            return false;
        // At 300 dots per inch a millimetre is 300 / 25.4, about 11.8 dots; without save and
        // restore the scale would multiply from page to page.
        painter.save();
        painter.scale(device.logicalDpiX() / MillimetresPerInch, device.logicalDpiY() / MillimetresPerInch);
        paintPage(painter, page);
        painter.restore();
    }
    return painter.end();
}

bool PrintJob::writePdf(const QString& file, int dotsPerInch) const
{
    QPdfWriter writer(file);
    writer.setTitle(name);
    writer.setCreator("Tarvelo");
    writer.setResolution(dotsPerInch);
    setUp(writer);
    return paintOn(writer);
}

} // namespace tarvelo
