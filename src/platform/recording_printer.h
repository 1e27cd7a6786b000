#pragma once
// A printer without paper: it keeps every document, page and dialog call, draws each page on
// a recording canvas, and answers its dialogs as a test scripts them.

#include <functional>
#include <string>
#include <vector>

#include "platform/printer.h"
#include "platform/recording_canvas.h"

namespace velmora {

class RecordingPrinter final : public Printer {
public:
    // Script. A 600 dpi US Letter printer that confirms its dialogs unchanged.
    int resolution = 600;
    Size paper{8500, 11000}; // thousandths of an inch, portrait
    bool device = true;
    bool confirmPrint = true;
    std::function<void(PrintRequest&)> choosePrint; // the user's changes in the Print dialog
    bool confirmPageSetup = true;
    std::function<void(PageSetup&)> choosePageSetup; // the user's changes in Page Setup
    bool abortDialogFails = false;
    bool endDocumentFails = false; // the finished document cannot be written
    int abortAfterPages = -1;      // the user presses Abort once this many pages have ended

    // Record.
    std::vector<std::string>
        calls; // "startDocument <name>", "startPage", "abortDialog <text>", ...
    std::vector<PrintRequest> printRequests; // as preset by the caller
    std::vector<PageSetup> pageSetups;       // as preset by the caller
    std::vector<RecordingCanvas> pages;
    std::vector<std::string> documents; // names of the documents ended
    Orientation orientation = Orientation::Portrait;

    bool printDialog(PrintRequest& request) override;
    bool pageSetupDialog(PageSetup& setup) override;
    bool hasDevice() const override { return device; }
    void setOrientation(Orientation value) override { orientation = value; }
    int dpiX() const override { return resolution; }
    int dpiY() const override { return resolution; }
    Size pageSize() const override;

    bool startDocument(const std::string& name) override;
    bool startPage() override;
    Canvas& pageCanvas() override;
    bool endPage() override;
    bool endDocument() override;
    void abortDocument() override;

    bool showAbortDialog(const std::string& text) override;
    bool abortRequested() override;
    void closeAbortDialog() override;

    // The abort dialog texts, one per page printed.
    std::vector<std::string> abortTexts() const;

private:
    std::string document_;
    int pagesEnded_ = 0;
};

} // namespace velmora
