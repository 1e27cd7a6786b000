#include "results/schedule_pages.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string_view>

#include "common/text_format.h"
#include "session/session.h"

namespace velmora {

namespace {

// The classic reader took at most 262 characters a line; a longer line goes on in the next.
constexpr std::size_t kMaxLineLength = 262;

} // namespace

const char* const kAccountTableHeader =
    "?BO\n"
    "          ----------------------------------------------------------------------------------"
    "----------------------------------------------------------------------------------------------"
    "\n"
    "          \t      Investment\t       Tax-Free\t      Retirement\t           Asset\t          "
    "Equity\n"
    "          Age\t       Accounts\t       Accounts\t       Accounts\t       Accounts\t       "
    "Accounts\t    Liabilities\t       Net Worth\n"
    "          ----------------------------------------------------------------------------------"
    "----------------------------------------------------------------------------------------------"
    "\n"
    "?Bo\n";

namespace {

// Writes page files "page1", "page2", ... in order, one open at a time; each page file ends with
// the same closing marker line before it is closed.
class PageCutter {
public:
    explicit PageCutter(Session& session) : session_(session) {}
    // Closes a page that an early return left open, so a failed build still leaves no file handle
    // behind.
    ~PageCutter() {
        if (page_ != nullptr)
            std::fclose(page_);
    }
    PageCutter(const PageCutter&) = delete;
    PageCutter& operator=(const PageCutter&) = delete;

    // Ends the current page (marker line, close) before opening the next; the page count rises
    // only when the open succeeds.
    bool openNext() {
        if (page_ != nullptr) {
            std::fputs("Dooooone\n", page_);
            std::fclose(page_);
        }
        const std::string name = strprintf("page%d", pages_ + 1);
        page_ = std::fopen(name.c_str(), "w");
        // On failure page_ stays null, so neither the destructor nor anything else writes to or
        // closes a closed page.
        if (page_ == nullptr) {
            showError(session_.ui, name, "FILE OPEN ERROR");
            session_.printBusy = false;
            return false;
        }
        ++pages_;
        return true;
    }

    // Needs an open page; callers write only after openNext returned true.
    void write(std::string_view text) { std::fwrite(text.data(), 1, text.size(), page_); }

    // Returns the number of page files written, the last one included.
    int finish() {
        std::fputs("Dooooone\n", page_);
        std::fclose(page_);
        page_ = nullptr;
        return pages_;
    }

private:
    Session& session_;
    std::FILE* page_ = nullptr;
    int pages_ = 0;
};

} // namespace

int buildSchedulePages(Session& session, const std::string& printFile) {
    // A missing or unreadable print file yields 0 pages, with the same error path as a failed page
    // open.
    std::ifstream in(printFile);
    if (!in) {
        showError(session.ui, printFile, "FILE OPEN ERROR");
        session.printBusy = false;
        return 0;
    }
    PageCutter cutter(session);
    if (!cutter.openNext())
        return 0;
    cutter.write("          Financial Scenario:\n");
    int counter = 1;
    bool titleMode = true;

    std::string full;
    std::string line;
    std::size_t rest = 0; // where the unread part of `full` starts
    for (;;) {
        // A line longer than kMaxLineLength is handed out in pieces, one per pass, before the next
        // line is read.
        if (rest >= full.size()) {
            if (!std::getline(in, full))
                break;
            rest = 0;
        }
        line = full.substr(rest, kMaxLineLength);
        // Advancing by at least one lets an empty line through once as an empty piece instead of
        // looping on it.
        rest += std::max(line.size(), std::size_t{1});

        // The page ends only when another line is to come, so no page is left empty.
        if (counter % kScheduleLinesPerPage == 0 || counter >= kScheduleLinesPerPage) {
            if (!cutter.openNext())
                return 0;
            if (titleMode) {
                // A title page restarts at 2; a table page restarts at 6 after the four header
                // lines, leaving room for 54 lines before the next break at 60.
                counter = 2;
            } else {
                cutter.write(kAccountTableHeader);
                counter = 2 + 4;
            }
        }
        if (line.find("-----") != std::string::npos) {
            // The first dashed line ends the title block and its page; later ones keep a row
            // and its table header from being split over two pages.
            if (titleMode) {
                titleMode = false;
                // Setting the count to the limit makes the next line open a new page, which is the
                // first table page.
                counter = kScheduleLinesPerPage;
            } else if (counter + 4 >= kScheduleLinesPerPage) {
                counter = kScheduleLinesPerPage;
            }
            continue;
        }
        if (line.starts_with("??")) {
            if (!titleMode && counter + 4 < kScheduleLinesPerPage) {
                cutter.write(kAccountTableHeader);
                counter += 4;
            }
            continue;
        }
        cutter.write("          ");
        cutter.write(line);
        cutter.write("\n");
        // Lines starting with "?" are written but take no room in the line count.
        if (!line.starts_with("?"))
            ++counter;
    }
    return cutter.finish();
}

} // namespace velmora
