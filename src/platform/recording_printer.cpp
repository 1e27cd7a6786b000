/*
 * Answers the Printer calls from the public script fields and logs the dialog, document, page and
 * abort-dialog calls as strings in calls. Each dialog records the caller's preset values before
 * the scripted choice changes them. Each startPage adds a RecordingCanvas to pages, and
 * abortRequested compares the pages ended with abortAfterPages. The asserts require startDocument
 * with no document open, startPage within a document, and a page before pageCanvas.
 */
#include "platform/recording_printer.h"

#include <cassert>

namespace velmora {

bool RecordingPrinter::printDialog(PrintRequest& request) {
    calls.push_back("printDialog");
    printRequests.push_back(request);
    if (!confirmPrint)
        return false;
    if (choosePrint)
        choosePrint(request);
    return true;
}

bool RecordingPrinter::pageSetupDialog(PageSetup& setup) {
    calls.push_back("pageSetupDialog");
    pageSetups.push_back(setup);
    if (!confirmPageSetup)
        return false;
    if (choosePageSetup)
        choosePageSetup(setup);
    return true;
}

Size RecordingPrinter::pageSize() const {
    // 8500 by 11000 at 600 dpi gives 5100 by 6600; landscape swaps this to 6600 by 5100.
    const Size portrait{paper.width * resolution / 1000, paper.height * resolution / 1000};
    return orientation == Orientation::Portrait ? portrait : Size{portrait.height, portrait.width};
}

bool RecordingPrinter::startDocument(const std::string& name) {
    assert(document_.empty());
    calls.push_back("startDocument " + name);
    document_ = name;
    pagesEnded_ = 0;
    return true;
}

bool RecordingPrinter::startPage() {
    assert(!document_.empty());
    calls.push_back("startPage");
    pages.emplace_back();
    return true;
}

Canvas& RecordingPrinter::pageCanvas() {
    assert(!pages.empty());
    return pages.back();
}

bool RecordingPrinter::endPage() {
    calls.push_back("endPage");
    // Counted per document, since startDocument resets it.
    ++pagesEnded_;
    return true;
}

bool RecordingPrinter::endDocument() {
    calls.push_back("endDocument");
    // A failure still closes the document but leaves its name out of documents.
    if (endDocumentFails) {
        document_.clear();
        return false;
    }
    documents.push_back(document_);
    document_.clear();
    return true;
}

void RecordingPrinter::abortDocument() {
    calls.push_back("abortDocument");
    document_.clear();
}

bool RecordingPrinter::showAbortDialog(const std::string& text) {
    // A failure returns before logging, so abortTexts gets no entry for it.
    if (abortDialogFails)
        return false;
    calls.push_back("abortDialog " + text);
    return true;
}

bool RecordingPrinter::abortRequested() {
    // -1 never aborts. With 2, the abort comes once the second endPage of the document has run.
    return abortAfterPages >= 0 && pagesEnded_ >= abortAfterPages;
}

void RecordingPrinter::closeAbortDialog() {
    calls.push_back("closeAbortDialog");
}

std::vector<std::string> RecordingPrinter::abortTexts() const {
    const std::string prefix = "abortDialog ";
    std::vector<std::string> texts;
    for (const std::string& call : calls) {
        if (call.starts_with(prefix))
            texts.push_back(call.substr(prefix.size()));
    }
    return texts;
}

} // namespace velmora
