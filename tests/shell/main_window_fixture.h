/*
 * Records each request the main window logic makes of its view: the tab label lists and shown
 * folders are kept in order, and every other call is only counted. MainWindowHarness builds a
 * temporary folder, a test session, the recording view and a MainWindow over the session and view.
 * Tests drive the window and then inspect the view's records and the session.
 */
#pragma once
// A main window without a screen: the logic with a view that records what it is asked to
// show, on a test session in a fresh working folder.

#include <string>
#include <vector>

#include "platform/recording_printer.h"
#include "shell/main_window.h"
#include "test_support.h"

namespace velmora::testing {

class RecordingView final : public MainWindowView {
public:
    struct Shown {
        int folder;
        FolderPage page;
        bool rebuild;
    };
    std::vector<std::vector<std::string>> tabs;
    // Each showFolder call in order; tests read back() to get the latest folder, page and rebuild
    // flag.
    std::vector<Shown> shown;
    int discarded = 0, rereads = 0, refreshes = 0, relayouts = 0, abouts = 0, helpOnHelp = 0,
        reportDialogs = 0, previews = 0, closeRequests = 0, overlays = 0,
        monteCarloWindows = 0;
    RecordingPrinter recordingPrinter;

    void setFolderTabs(const std::vector<std::string>& labels) override { tabs.push_back(labels); }
    void showFolder(int folder, FolderPage page, bool rebuild) override {
        shown.push_back({folder, page, rebuild});
    }
    void discardFolderPages() override { ++discarded; }
    void rereadResults() override { ++rereads; }
    void refresh() override { ++refreshes; }
    void relayout() override { ++relayouts; }
    void showAbout() override { ++abouts; }
    void showHelpOnHelp() override { ++helpOnHelp; }
    void showReportDialog() override { ++reportDialogs; }
    void showPrintPreview() override { ++previews; }
    void showRandomOverlay() override { ++overlays; }
    void showMonteCarloAnalysis() override { ++monteCarloWindows; }
    Printer& printer() override { return recordingPrinter; }
    void requestClose() override { ++closeRequests; }
};

struct MainWindowHarness {
    TempDir dir;
    TestSession t;
    Session& session = t.session;
    RecordingView view;
    // Declared last so it is constructed after the session and view it is given, because members
    // initialise in declaration order.
    MainWindow window{session, view};
};

} // namespace velmora::testing
