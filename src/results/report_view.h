#pragma once
// The report dialog's logic: the report a menu command prepares, the list built from its
// screen page (column titles, widths and rows), the layout of the buttons, and its two
// print buttons.

#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

namespace velmora {

class Printer;
class Session;
struct RunResults;

struct ReportColumn {
    std::string title;
    int width = 0;
};

struct ReportView {
    int kind = 0;
    std::string title;
    std::vector<ReportColumn> columns;
    std::vector<std::vector<std::string>> rows; // field 0 is the item, the others its sub-items
    bool selectedAgeButton = false;             // "Print Selected Age", kind 8 only
};

// A Reports menu command (891..899): writes the report's screen pages and remembers its
// kind for the dialog. False when it is not a report command or no page was written.
bool prepareReport(Session& session, const RunResults& results, int command);

// Builds the list of the prepared report from "spage1" for a list `listWidth` wide, texts
// measured on `measure`. False (with a message) when the page is missing.
bool loadReportView(Session& session, Canvas& measure, int listWidth, ReportView& view);

struct ReportDialogLayout {
    Rect list;
    Rect ok;
    Rect print;
    Rect ageLabel;
    Rect ageEdit;
    Rect printSelectedAge; // empty unless the report offers it
};
ReportDialogLayout reportDialogLayout(int kind, Size dialog);

// "Print": the prepared report's print pages, printed.
bool printReportPages(Session& session, Printer& printer, const RunResults& results);
// "Print Selected Age": the detail of the selected row's age, printed.
bool printSelectedAge(Session& session, Printer& printer, std::string_view rowText);

} // namespace velmora
