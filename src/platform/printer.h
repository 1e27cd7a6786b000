#pragma once
// The printer as print jobs see it: its Print and Page Setup dialogs, the device's resolution
// and page size, documents made of pages with a canvas each, and the abort dialog that lets
// the user stop a job between pages.

#include <string>

#include "platform/canvas.h"

namespace velmora {

enum class Orientation { Portrait = 1, Landscape = 2 };

// What the Print dialog offers, preset by the caller, and what the user chose in it.
struct PrintRequest {
    Orientation orientation = Orientation::Portrait;
    int copies = 1;
    bool collate = false;
    int minPage = 0; // the pages offered
    int maxPage = 0;
    int fromPage = 0; // the pages chosen
    int toPage = 0;
};

// The Page Setup dialog's values: margins in thousandths of an inch and the paper chosen,
// whose shape gives the orientation.
struct PageSetup {
    int marginLeft = 1000;
    int marginTop = 1000;
    int marginRight = 500;
    int marginBottom = 1000;
    Orientation orientation = Orientation::Portrait;
    Size paper{8500, 11000}; // thousandths of an inch, as oriented
};

class Printer {
public:
    virtual ~Printer() = default;

    // The common dialogs; false when the user cancelled.
    virtual bool printDialog(PrintRequest& request) = 0;
    virtual bool pageSetupDialog(PageSetup& setup) = 0;
    // False when there is no printer to draw for.
    virtual bool hasDevice() const = 0;

    // Takes effect for the next document.
    virtual void setOrientation(Orientation orientation) = 0;
    virtual int dpiX() const = 0;
    virtual int dpiY() const = 0;
    // The page in device units, as oriented.
    virtual Size pageSize() const = 0;

    virtual bool startDocument(const std::string& name) = 0;
    virtual bool startPage() = 0;
    // Valid from startPage to endPage.
    virtual Canvas& pageCanvas() = 0;
    virtual bool endPage() = 0;
    virtual bool endDocument() = 0;
    virtual void abortDocument() = 0;

    // The abort dialog: shows the text (false when it cannot be made); abortRequested lets it
    // handle its events and tells whether the user pressed Abort.
    virtual bool showAbortDialog(const std::string& text) = 0;
    virtual bool abortRequested() = 0;
    virtual void closeAbortDialog() = 0;
};

} // namespace velmora
