/*
 * Prepares a report for its dialog and sends reports to the printer. prepareReport stores the kind
 * in the session and writes the screen pages; loadReportView then reads the column header and rows
 * back from "spage1", so it relies on that order. Column widths come from measured text. The
 * dialog's controls are placed around its centre, shifted left for the Accounts/Incoming/Outgoing
 * report to make room for its extra button. Printing sets printBusy, writes the print pages and
 * hands their count to printReport.
 */
#include "results/report_view.h"

#include <algorithm>
#include <fstream>

#include "common/name_text.h"
#include "results/print_job.h"
#include "results/report_kinds.h"
#include "results/report_pages.h"
#include "session/session.h"

namespace velmora {

namespace {

constexpr std::size_t kMaxHeaderLength = 2000;
constexpr std::size_t kMaxCellLength = 200;

// The non-empty pieces between the separators.
std::vector<std::string> splitFields(std::string_view line, std::string_view separators) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (start < line.size()) {
        std::size_t end = line.find_first_of(separators, start);
        if (end == std::string_view::npos)
            end = line.size();
        if (end > start)
            fields.emplace_back(line.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

} // namespace

bool prepareReport(Session& session, const RunResults& results, int command) {
    const int kind = reportKindForCommand(command);
    if (kind == 0)
        return false;
    // The kind is stored even when page generation fails, so the dialog and printing use this kind
    // afterwards.
    session.printing.reportKind = kind;
    return generateReportPages(session, results, kind, PageTarget::Screen) > 0;
}

bool loadReportView(Session& session, Canvas& measure, int listWidth, ReportView& view) {
    view = {};
    view.kind = session.printing.reportKind;
    view.title = std::string(reportDialogTitle(view.kind));
    view.selectedAgeButton = view.kind == kAccountsInOutReport;

    std::ifstream in("spage1");
    if (!in) {
        showError(session.ui, "Cannot open spage1", "FILE OPEN ERROR");
        return false;
    }
    std::string line;
    std::getline(in, line);
    line.resize(std::min(line.size(), kMaxHeaderLength));
    // The width samples are the first five characters for the age column and eleven for the amount
    // columns; each column is at least as wide as its sample or its title.
    const int sampleAge = measure.textExtent(std::string_view("99999.9").substr(0, 5)).width;
    const int sampleAmount =
        measure.textExtent(std::string_view("999999999.00").substr(0, 11)).width;
    int total = 0;
    for (const std::string& field : splitFields(line, "\t\n")) {
        ReportColumn column;
        column.title = cleanNameText(field);
        column.width = std::max(measure.textExtent(column.title).width,
                                view.columns.empty() ? sampleAge : sampleAmount);
        total += column.width;
        view.columns.push_back(column);
    }
    // A few columns share the list's width; many keep their widths and the list scrolls.
    const int count = static_cast<int>(view.columns.size());
    // E.g. three columns of widths 40, 80 and 80 in a 400-wide list become 80, 160 and 160; the
    // 64-bit product keeps width times listWidth from overflowing.
    if (count >= 1 && count <= 7 && total > 0) {
        for (ReportColumn& column : view.columns)
            column.width =
                static_cast<int>(static_cast<long long>(column.width) * listWidth / total);
    }

    while (std::getline(in, line)) {
        // Rows stop at the first terminator line or at the end of the file.
        if (isPageTerminator(line))
            break;
        std::vector<std::string> fields = splitFields(line, "\t");
        for (std::string& field : fields)
            field.resize(std::min(field.size(), kMaxCellLength));
        view.rows.push_back(std::move(fields));
    }
    return true;
}

ReportDialogLayout reportDialogLayout(int kind, Size dialog) {
    const int centre = dialog.width / 2;
    // Buttons sit 25 from the bottom and the age row 25 above them, e.g. a 480-high dialog puts
    // the buttons at 455 and the age row at 430; the list ends 10 above the age row but never
    // above 10.
    const int shift = kind == kAccountsInOutReport ? 80 : 0;
    const int buttons = dialog.height - 25;
    const int ageRow = buttons - 25;
    ReportDialogLayout layout;
    layout.list = {10, 10, dialog.width - 10, std::max(10, ageRow - 10)};
    layout.ok = {centre - 65 - shift, buttons, centre - 5 - shift, buttons + 20};
    layout.print = {centre + 5 - shift, buttons, centre + 65 - shift, buttons + 20};
    layout.ageLabel = {centre - 50 - shift, ageRow, centre + 15 - shift, ageRow + 20};
    layout.ageEdit = {centre + 17 - shift, ageRow, centre + 57 - shift, ageRow + 20};
    if (kind == kAccountsInOutReport)
        layout.printSelectedAge = {centre + 70 - shift, buttons, centre + 230 - shift,
                                   buttons + 20};
    return layout;
}

bool printReportPages(Session& session, Printer& printer, const RunResults& results) {
    const int kind = session.printing.reportKind;
    session.printBusy = true;
    const int pages = generateReportPages(session, results, kind, PageTarget::Print);
    return printReport(session, printer, pages, kind);
}

bool printSelectedAge(Session& session, Printer& printer, std::string_view rowText) {
    session.printBusy = true;
    const SelectedAge selected = selectedAgeOf(rowText);
    const int pages = generateSelectedAgePages(session, selected);
    return printReport(session, printer, pages, selected.kind, selected.age);
}

} // namespace velmora
