#pragma once

#include "desktop/desktop.h"
#include "ui/screen.h"

class QScrollArea;

namespace tarvelo {

/// Shows a report page by page, and prints it through the print dialog.
class Preview : public Screen {
public:
    Preview(Desktop& desktop, QWidget* parent, PrintJob job, const QString& printer);

protected:
    void opened() override;

private:
    class Sheet;

    void turnTo(int page);
    void zoomTo(double zoom);
    void refresh();

    const PrintJob m_job;
    int m_page = 0;
    double m_zoom = 1;
    Sheet* m_sheet;
    QScrollArea* m_scroller;
    Readout* m_position = new Readout("Página :", Readout::Header);
    Button* m_first = button({"&PRIMERA", "chevron-bar-left"}, [this] { turnTo(0); });
    Button* m_previous = button({"&ANTERIOR", "chevron-left"}, [this] { turnTo(m_page - 1); });
    Button* m_next = button({"&SIGUIENTE", "chevron-right"}, [this] { turnTo(m_page + 1); });
    Button* m_last = button({"&ULTIMA", "chevron-bar-right"}, [this] { turnTo(m_job.pageCount - 1); });
    Button* m_smaller = button({"&REDUCIR", "zoom-out"}, [this] { zoomTo(m_zoom / 1.25); });
    Button* m_larger = button({"A&MPLIAR", "zoom-in"}, [this] { zoomTo(m_zoom * 1.25); });
};

} // namespace tarvelo
