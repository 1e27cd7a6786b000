#pragma once
// Writing a report as page files: "spage%d" for the report dialog, "rpage%d" for printing.
// Every page starts with the column header; a line counter decides where pages end.

#include <cstdio>
#include <string>
#include <string_view>

namespace velmora {

class Session;

enum class PageTarget { Screen, Print };

inline constexpr int kPrintLinesPerPage = 56;
inline constexpr int kScreenLinesPerPage = 3000;

// The one line a printed report without a column of values carries instead of rows of bare
// ages (no accounts, no named groups, no events).
inline constexpr std::string_view kNothingToReport = "There is nothing to report.";

// "spage1" for the first screen page; every other page, screen or print, is "rpage%d".
std::string reportPageName(PageTarget target, int page);
// Readers of page files stop at a line holding either terminator.
bool isPageTerminator(std::string_view line);

class ReportPageWriter {
public:
    // `counterStart` is the line counter's value after a page's header; `terminator` ends
    // every page ("Dooooone", "Dooooone\n" or "Dooone\n", as each report writes it).
    ReportPageWriter(Session& session, PageTarget target, int counterStart, std::string terminator);
    ~ReportPageWriter();
    ReportPageWriter(const ReportPageWriter&) = delete;
    ReportPageWriter& operator=(const ReportPageWriter&) = delete;

    // Opens the first page with this header.
    bool begin(std::string header);
    // Writes a row of `lines` lines, first ending the page when the counter says it is full.
    bool row(std::string_view text, int lines = 1);
    // Ends the page and starts the next one with the header of the next set of columns.
    bool nextSet(std::string header);
    // Ends the last page: the number of pages written, 0 when a page could not be made.
    int finish();

private:
    bool openPage();
    void closePage();
    bool fail(const std::string& name);

    Session& session_;
    PageTarget target_;
    int counterStart_;
    std::string terminator_;
    std::string header_;
    std::FILE* file_ = nullptr;
    int pages_ = 0;
    int counter_ = 0;
    bool failed_ = false;
};

} // namespace velmora
