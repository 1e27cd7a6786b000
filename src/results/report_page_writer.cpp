/*
 * Writes a report into numbered page files, each starting with the current column header and
 * ending with the terminator. row() closes the open page and opens the next when the line counter
 * says it is full, nextSet() forces a new page with a new header, and finish() closes the last
 * one. The first failed open marks the writer failed, shows the file name and clears printBusy;
 * later calls then return false and finish() returns 0.
 */
#include "results/report_page_writer.h"

#include "common/text_format.h"
#include "session/session.h"

namespace velmora {

std::string reportPageName(PageTarget target, int page) {
    if (target == PageTarget::Screen && page == 1)
        return "spage1";
    return strprintf("rpage%d", page);
}

bool isPageTerminator(std::string_view line) {
    return line.find("Dooooone") != std::string_view::npos ||
           line.find("Dooone") != std::string_view::npos;
}

ReportPageWriter::ReportPageWriter(Session& session, PageTarget target, int counterStart,
                                   std::string terminator)
    : session_(session), target_(target), counterStart_(counterStart),
      terminator_(std::move(terminator)) {}

ReportPageWriter::~ReportPageWriter() {
    if (file_ != nullptr)
        std::fclose(file_);
}

bool ReportPageWriter::fail(const std::string& name) {
    failed_ = true;
    showError(session_.ui, name, "FILE OPEN ERROR");
    session_.printBusy = false;
    return false;
}

bool ReportPageWriter::openPage() {
    const std::string name = reportPageName(target_, pages_ + 1);
    file_ = std::fopen(name.c_str(), "w");
    if (file_ == nullptr)
        return fail(name);
    ++pages_;
    std::fputs(header_.c_str(), file_);
    if (target_ == PageTarget::Print)
        std::fputs("---------------------------\n\n", file_);
    counter_ = counterStart_;
    return true;
}

void ReportPageWriter::closePage() {
    if (file_ == nullptr)
        return;
    std::fputs(terminator_.c_str(), file_);
    std::fclose(file_);
    file_ = nullptr;
}

bool ReportPageWriter::begin(std::string header) {
    header_ = std::move(header);
    return openPage();
}

bool ReportPageWriter::row(std::string_view text, int lines) {
    if (failed_)
        return false;
    const int perPage = target_ == PageTarget::Print ? kPrintLinesPerPage : kScreenLinesPerPage;
    // E.g. a printed Net Worth page starts its counter at 8, so rows are written at counts 8 to 55
    // (48 rows) and the count of 56 opens the next page.
    if (counter_ % perPage == 0 || counter_ >= perPage) {
        closePage();
        if (!openPage())
            return false;
    }
    std::fwrite(text.data(), 1, text.size(), file_);
    counter_ += lines;
    return true;
}

bool ReportPageWriter::nextSet(std::string header) {
    if (failed_)
        return false;
    closePage();
    header_ = std::move(header);
    return openPage();
}

int ReportPageWriter::finish() {
    closePage();
    return failed_ ? 0 : pages_;
}

} // namespace velmora
