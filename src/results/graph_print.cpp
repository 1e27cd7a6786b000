/*
 * Prints the current graph: the print dialog is seeded from and saved back to the session's print
 * settings, then each copy is sent as its own one-page document. The page is drawn by a
 * caller-supplied function, and printGraph supplies one that draws the graph into the page's graph
 * rectangle. printGraph adds a fixed-pitch font, the captions and a title to the options taken
 * from the graph state. The session's printBusy flag is cleared on every return path of
 * printGraphPage.
 */
#include "results/graph_print.h"

#include <algorithm>

#include "platform/printer.h"
#include "platform/ui.h"
#include "results/graph_drawing.h"
#include "results/graph_state.h"
#include "results/page_drawing.h"
#include "session/session.h"

namespace velmora {

namespace {

constexpr int kMaxCopies = 999;

// Shows the print error and returns false, so `ok = failed(session)` both reports the error and
// stops the copy loop.
bool failed(Session& session) {
    showError(session.ui, "Cannot print page!", "Print Error");
    return false;
}

} // namespace

Rect printedGraphRect(Size page, int marginLeft, int marginTop, int marginRight, int marginBottom) {
    Rect rect{marginLeft, marginTop, page.width - marginRight, page.height - marginBottom};
    // On a portrait page the graph keeps a landscape shape. For example, a 2550 by 3300 page gives
    // a height of 2550 × 2550 / 3300 = 1970. The margin bottom still applies if it is higher. The
    // height check keeps the division away from zero.
    if (page.width <= page.height && page.height > 0) {
        // The product of two page widths is taken in long long because it can pass the int range
        // at printer resolutions.
        const long long height = static_cast<long long>(page.width) * page.width / page.height;
        rect.bottom = std::min(rect.bottom, rect.top + static_cast<int>(height));
    }
    return rect;
}

bool printGraphPage(Session& session, Printer& printer,
                    const std::function<void(Canvas&, const PageLayout&)>& drawPage) {
    PrintState& stored = session.printing;
    PrintRequest request;
    request.orientation = stored.orientation;
    request.copies = stored.copies;
    request.collate = stored.collate;
    // The dialog offers only page 1, since the graph is a single page.
    request.minPage = request.maxPage = request.fromPage = request.toPage = 1;
    if (!printer.printDialog(request)) {
        session.printBusy = false;
        return false;
    }
    stored.orientation = request.orientation;
    // Copies are made in this loop rather than by the printer, so the count is kept between 1 and
    // 999.
    stored.copies = std::clamp(request.copies, 1, kMaxCopies);
    stored.collate = request.collate;
    printer.setOrientation(stored.orientation);

    bool ok = true;
    // The loop stops after the first copy that fails. The page layout is recomputed for each copy
    // from the printer's page size and resolution.
    for (int copy = 0; copy < stored.copies && ok; ++copy) {
        if (!printer.startDocument("Printing Graph") || !printer.startPage()) {
            printer.abortDocument();
            ok = failed(session);
            break;
        }
        drawPage(printer.pageCanvas(),
                 pageLayout(session, printer.pageSize(), printer.dpiX(), printer.dpiY()));
        if (!printer.endPage() || !printer.endDocument())
            ok = failed(session);
    }
    session.printBusy = false;
    return ok;
}

bool printGraph(Session& session, Printer& printer, const GraphSeries& series, GraphState& state,
                const std::array<std::string, 3>& captions) {
    // graphOptions also resets the state's shown rows to the whole run when the graph is not
    // zoomed.
    GraphOptions options = graphOptions(state, series.rowCount);
    options.printing = true;
    options.font = Font{"Courier", 0, 0, 400, FontPitch::Fixed};
    options.captions = captions;
    options.title = graphTitle(series.kind);
    return printGraphPage(session, printer, [&](Canvas& canvas, const PageLayout& layout) {
        drawGraph(canvas,
                  printedGraphRect(layout.page, layout.marginLeft, layout.marginTop,
                                   layout.marginRight, layout.marginBottom),
                  series, options);
    });
}

} // namespace velmora
