#pragma once
// The print preview's logic: the schedule's pages, the page shown and the moves between
// them, the dialog's size, and drawing the page shown at the printer's page size (the window
// scales it).

#include <string>

#include "platform/canvas.h"
#include "platform/printer.h"

namespace velmora {

class Session;

class PrintPreview {
public:
    // Cuts the print file into pages and shows the title page; false when there are none.
    bool open(Session& session, const std::string& printFile);

    int page() const { return page_; }
    int lastPage() const { return lastPage_; }
    void next() { page_ = page_ < lastPage_ ? page_ + 1 : page_; }
    void previous() { page_ = page_ > 0 ? page_ - 1 : 0; }

    // 480 x 370 for landscape, 370 x 480 for portrait.
    static Size dialogSize(Orientation orientation);

    // Draws the page shown on a canvas of the printer's page size, without colour bands;
    // false (with "Invalid Printer") when there is no printer.
    bool draw(Session& session, Printer& printer, Canvas& canvas) const;

private:
    int page_ = 0;
    int lastPage_ = 0;
};

} // namespace velmora
