/*
 * Shows the pages of a print job on screen, one at a time, with buttons to turn, zoom and print.
 * turnTo and zoomTo change m_page and m_zoom and then call refresh, which resizes and repaints the
 * sheet and updates the buttons. Sheet keeps no state of its own but reads the preview's when it
 * paints.
 */
#include "informes/preview.h"

#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

namespace tarvelo {
namespace {

constexpr double PixelsPerMillimetre = 96 / 25.4;
constexpr double SmallestZoom = 0.4;
constexpr double LargestZoom = 3;

} // namespace

class Preview::Sheet : public QWidget {
public:
    explicit Sheet(const Preview& preview) : m_preview(preview) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), theme::Card);
        painter.setPen(theme::Edge);
        // A one pixel pen draws the right and bottom edges just outside the given rectangle, hence
        // the -1.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.setRenderHint(QPainter::Antialiasing);
        const double scale = m_preview.m_zoom * PixelsPerMillimetre;
        // After this the painter's unit is the millimetre, as paintPage expects; the frame above
        // is drawn in pixels and so does not grow with the zoom.
        painter.scale(scale, scale);
        if (m_preview.m_job.pageCount > 0)
            m_preview.m_job.paintPage(painter, m_preview.m_page);
    }

private:
    const Preview& m_preview;
};

// The print button keeps a reference to desktop, which must outlive the preview.
Preview::Preview(Desktop& desktop, QWidget* parent, PrintJob job, const QString& printer)
    : Screen(parent, "preview", "VISTA PREVIA", Full), m_job(std::move(job)), m_sheet(new Sheet(*this)),
      m_scroller(new QScrollArea)
{
    m_scroller->setAccessibleName("VISTA PREVIA");
    m_scroller->setFrameShape(QFrame::NoFrame);
    m_scroller->setAlignment(Qt::AlignCenter);
    m_scroller->setWidget(m_sheet);
    m_scroller->viewport()->setAutoFillBackground(false);
    Button* print = button(faces::Imprimir, [this, &desktop, printer] {
        desktop.print(this, m_job, printer, PrintVia::Dialog);
    });
    addToHeader(m_position);
    setBody(vbox({grow(m_scroller), evenRow({m_first, m_previous, m_next, m_last, m_smaller, m_larger,
                                             print->setMain(), escapeButton()})},
                 theme::Margin));
}

void Preview::opened()
{
    // Read here and not in the constructor, where the layout has not yet given the scroller its
    // width. A page 210 mm wide takes about 794 pixels at zoom 1, so 600 available pixels give
    // about 0.76.
    const int available = m_scroller->width() - 2 * theme::Margin;
    zoomTo(qMin(1.25, available / (m_job.pageSize.width() * PixelsPerMillimetre)));
    m_scroller->setFocus();
}

void Preview::turnTo(int page)
{
    // Counts from 0 and is not clamped, so callers pass a page below pageCount.
    m_page = page;
    m_scroller->verticalScrollBar()->setValue(0);
    refresh();
}

void Preview::zoomTo(double zoom)
{
    m_zoom = std::clamp(zoom, SmallestZoom, LargestZoom);
    refresh();
}

void Preview::refresh()
{
    m_sheet->resize((m_job.pageSize * m_zoom * PixelsPerMillimetre).toSize());
    m_sheet->update();
    m_position->setText(QString("%1 de %2").arg(m_page + 1).arg(m_job.pageCount));
    m_first->setEnabled(m_page > 0);
    m_previous->setEnabled(m_page > 0);
    m_next->setEnabled(m_page + 1 < m_job.pageCount);
    m_last->setEnabled(m_page + 1 < m_job.pageCount);
    // clamp returns the limit itself, so these comparisons are exact at both ends.
    m_smaller->setEnabled(m_zoom > SmallestZoom);
    m_larger->setEnabled(m_zoom < LargestZoom);
}

} // namespace tarvelo
