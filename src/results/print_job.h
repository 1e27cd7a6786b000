#pragma once
// Print jobs: the schedule and the reports through the Print dialog, page by page with the
// abort dialog, in the copies, order and page range chosen; and Page Setup.

#include "results/page_drawing.h"

namespace velmora {

class Printer;
class Session;

// Prints pages 0 (the title page) to document.lastPage as the user chooses in the Print
// dialog. False when nothing was printed to the end: cancelled, stopped or failed. Clears
// printBusy in every case.
bool printDocument(Session& session, Printer& printer, const PrintDocument& document);

// The schedule cut into pages 1 to lastPage.
bool printSchedule(Session& session, Printer& printer, int lastPage);
// A report's print pages "rpage1" to "rpage<pageCount>"; a report without pages prints nothing.
bool printReport(Session& session, Printer& printer, int pageCount, int kind, int selectedAge = 0);

// Print Results, once the shell has chosen the Results folder and guarded the command: the
// scenario is run into the print file, which is cut into pages and printed; a last run
// writes only the print file's start again. False when nothing was printed.
bool printResults(Session& session, Printer& printer);

// Page Setup: the user's margins and paper, stored for the next print jobs. False when
// cancelled or when there is no printer.
bool pageSetup(Session& session, Printer& printer);

} // namespace velmora
