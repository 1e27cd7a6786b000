/*
 * Prints a schedule or a report on a Printer. printDocument seeds the print dialog from
 * session.printing and stores the choices back. It then prints the chosen page range through
 * printPage, with two nested loops that handle the copies and collation. printDocument clears
 * session.printBusy on every return. printResults first runs the scenario to write the print file,
 * builds schedule pages from it and prints them. pageSetup edits the margins stored in
 * session.live, clamped to the paper.
 */
#include "results/print_job.h"

#include <algorithm>

#include "common/text_format.h"
#include "engine/run.h"
#include "platform/printer.h"
#include "results/schedule_pages.h"
#include "session/session.h"

namespace velmora {

namespace {

// The copies asked for in the dialog are clamped to 1 through this number.
constexpr int kMaxCopies = 999;

enum class PageResult { Printed, Failed, Aborted };

// Only leading spaces are removed, and a title of nothing but spaces becomes empty.
std::string trimmedTitle(std::string title) {
    const std::size_t first = title.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : title.substr(first);
}

// The steps run in a fixed order: start the page, show the abort dialog, draw, end the page. Any
// failure shows its message and returns Failed. An abort is checked only after the page has ended,
// so the page being drawn is finished. The layout is computed again for each page from the
// printer's current size and resolution.
PageResult printPage(Session& session, Printer& printer, const PrintDocument& document, int page) {
    if (!printer.startPage()) {
        showError(session.ui, "Cannot print page!", "Print Error");
        return PageResult::Failed;
    }
    if (!printer.showAbortDialog(
            strprintf("   Now printing Page %d of %d.....", page, document.lastPage))) {
        showError(session.ui, "Cannot open Abort Dialog", "Print Schedule");
        return PageResult::Failed;
    }
    Canvas& canvas = printer.pageCanvas();
    const PageLayout layout =
        pageLayout(session, printer.pageSize(), printer.dpiX(), printer.dpiY());
    if (!drawDocumentPage(session, canvas, document, layout, page)) {
        showError(session.ui, "Cannot Print Title Page", "Print Schedule");
        showError(session.ui, "Cannot print page!", "Print Error");
        return PageResult::Failed;
    }
    if (!printer.endPage()) {
        showError(session.ui, "Cannot print page!", "Print Error");
        return PageResult::Failed;
    }
    return printer.abortRequested() ? PageResult::Aborted : PageResult::Printed;
}

} // namespace

bool printDocument(Session& session, Printer& printer, const PrintDocument& document) {
    PrintState& stored = session.printing;
    PrintRequest request;
    request.orientation = stored.orientation;
    request.copies = stored.copies;
    request.collate = stored.collate;
    // The dialog offers pages 0 through lastPage inclusive, and the whole range is preselected.
    request.minPage = 0;
    request.maxPage = document.lastPage;
    request.fromPage = 0;
    request.toPage = document.lastPage;
    if (!printer.printDialog(request)) {
        session.printBusy = false;
        return false;
    }
    stored.orientation = request.orientation;
    stored.copies = std::clamp(request.copies, 1, kMaxCopies);
    stored.collate = request.collate;
    // `from` is kept within the document, and `to` is kept at or after `from`. For example, from 5
    // to 2 with lastPage 8 prints only page 5.
    const int from = std::clamp(request.fromPage, 0, document.lastPage);
    const int to = std::clamp(request.toPage, from, document.lastPage);

    printer.setOrientation(stored.orientation);
    // A report's file or spooler job is named for the report.
    const std::string name =
        document.reportKind == kScheduleDocument
            ? std::string("Printing Schedule")
            : trimmedTitle(reportPrintTitle(document.reportKind, document.selectedAge));
    if (!printer.startDocument(name)) {
        showError(session.ui, "Cannot print page!", "Print Error");
        session.printBusy = false;
        return false;
    }
    // Collated: each copy runs through the range; otherwise each page is repeated in turn.
    const int outer = stored.collate ? stored.copies : to - from + 1;
    const int inner = stored.collate ? to - from + 1 : stored.copies;
    PageResult result = PageResult::Printed;
    for (int i = 0; i < outer && result == PageResult::Printed; ++i) {
        for (int j = 0; j < inner && result == PageResult::Printed; ++j) {
            const int page = from + (stored.collate ? j : i);
            result = printPage(session, printer, document, page);
        }
    }
    // A failed or aborted page abandons the whole document instead of ending it. A failed
    // endDocument also counts as a failure.
    if (result != PageResult::Printed) {
        printer.abortDocument();
    } else if (!printer.endDocument()) {
        showError(session.ui, "Cannot print page!", "Print Error");
        result = PageResult::Failed;
    }
    printer.closeAbortDialog();
    session.printBusy = false;
    return result == PageResult::Printed;
}

bool printSchedule(Session& session, Printer& printer, int lastPage) {
    PrintDocument document;
    document.lastPage = lastPage;
    return printDocument(session, printer, document);
}

// With no pages, nothing is printed and no dialog is shown.
bool printReport(Session& session, Printer& printer, int pageCount, int kind, int selectedAge) {
    if (pageCount < 1) {
        session.printBusy = false;
        return false;
    }
    PrintDocument document;
    document.reportKind = kind;
    document.selectedAge = selectedAge;
    document.lastPage = pageCount;
    return printDocument(session, printer, document);
}

// printBusy is set before the run and cleared afterwards. A second run, with headerOnly set,
// follows whether or not anything was printed, and headerOnly is cleared after it.
bool printResults(Session& session, Printer& printer) {
    session.printBusy = true;
    bool printed = false;
    // A run that wrote no print file leaves an older one behind: that is not printed.
    if (RunScenario(session, 2) == 1) {
        const int pages = buildSchedulePages(session, kPrintFileName);
        if (pages == 0)
            showError(session.ui, "Cannot print file!", "Print Results");
        else
            printed = printSchedule(session, printer, pages);
    }
    session.printBusy = false;
    session.headerOnly = true;
    RunScenario(session, 2);
    session.headerOnly = false;
    return printed;
}

// The paper size goes to the dialog in thousandths of an inch, computed as pixels × 1000 / dpi;
// 2550 pixels at 300 dpi give 8500. The max with 1 keeps a zero dpi from dividing by zero. A
// cancelled dialog or a missing device changes nothing.
bool pageSetup(Session& session, Printer& printer) {
    LiveSettings& live = session.live;
    PageSetup setup;
    setup.marginLeft = live.marginLeft;
    setup.marginTop = live.marginTop;
    setup.marginRight = live.marginRight;
    setup.marginBottom = live.marginBottom;
    setup.orientation = session.printing.orientation;
    const Size page = printer.pageSize();
    setup.paper = {page.width * 1000 / std::max(1, printer.dpiX()),
                   page.height * 1000 / std::max(1, printer.dpiY())};
    if (!printer.pageSetupDialog(setup))
        return false;
    if (!printer.hasDevice()) {
        showError(session.ui, "Invalid Printer", "Print Error");
        return false;
    }
    // Margins beyond the paper would leave no page to print on.
    const int paperWidth = std::max(0, setup.paper.width);
    const int paperHeight = std::max(0, setup.paper.height);
    // Each right or bottom margin is limited to what its left or top margin leaves of the paper.
    // For example, a width of 8500 with a left margin of 9000 gives 8500 and a right margin of 0.
    live.marginLeft = std::clamp(setup.marginLeft, 0, paperWidth);
    live.marginRight = std::clamp(setup.marginRight, 0, paperWidth - live.marginLeft);
    live.marginTop = std::clamp(setup.marginTop, 0, paperHeight);
    live.marginBottom = std::clamp(setup.marginBottom, 0, paperHeight - live.marginTop);
    live.printerDpiX = printer.dpiX();
    live.printerDpiY = printer.dpiY();
    // The orientation follows the shape of the paper returned by the dialog, not
    // setup.orientation.
    session.printing.orientation =
        paperWidth <= paperHeight ? Orientation::Portrait : Orientation::Landscape;
    live.marginsSet = 1;
    session.scenarioModified = true;
    return true;
}

} // namespace velmora
