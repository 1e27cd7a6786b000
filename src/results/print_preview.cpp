/*
 * Keeps the preview's page range by cutting the print file into schedule pages, and draws the page
 * shown through the same page layout the printer uses, with the document marked as a preview.
 */
#include "results/print_preview.h"

#include "results/page_drawing.h"
#include "results/schedule_pages.h"
#include "session/session.h"

namespace velmora {

bool PrintPreview::open(Session& session, const std::string& printFile) {
    page_ = 0;
    lastPage_ = buildSchedulePages(session, printFile);
    // Zero pages means the print file gave no schedule, so the caller gets false and the title
    // page has nothing to show.
    return lastPage_ > 0;
}

Size PrintPreview::dialogSize(Orientation orientation) {
    return orientation == Orientation::Landscape ? Size{480, 370} : Size{370, 480};
}

bool PrintPreview::draw(Session& session, Printer& printer, Canvas& canvas) const {
    if (!printer.hasDevice()) {
        showError(session.ui, "Invalid Printer", "Print Error");
        return false;
    }
    PrintDocument document;
    document.lastPage = lastPage_;
    document.preview = true;
    printer.setOrientation(session.printing.orientation);
    const PageLayout layout =
        pageLayout(session, printer.pageSize(), printer.dpiX(), printer.dpiY());
    return drawDocumentPage(session, canvas, document, layout, page_);
}

} // namespace velmora
