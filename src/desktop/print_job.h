#pragma once

#include <QSizeF>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPainter;

namespace tarvelo {

/// Pages ready for any printer or PDF file.
struct PrintJob {
    QString name;
    /// In millimetres.
    QSizeF pageSize;
    int pageCount = 0;
    /// Gets a painter whose unit is the millimetre, with its origin at the corner of the paper.
    std::function<void(QPainter&, int page)> paintPage;

    /// Gives the device this job's exact page size, with no margins.
    void setUp(QPagedPaintDevice& device) const;
    /// Returns false when the device fails.
    [[nodiscard]] bool paintOn(QPagedPaintDevice& device) const;
    [[nodiscard]] bool writePdf(const QString& file, int dotsPerInch = 300) const;
};

} // namespace tarvelo
