// The Results folder on the maximal scenario (50 accounts, 150 events, detailed results and
// accounts shown), offscreen: opening it with a stale run (run, list filled, first paint),
// scrolling the list a page, and switching back to the page already built.

#include <benchmark/benchmark.h>

#include <memory>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTreeView>

#include "bench_scenario.h"
#include "platform/clock.h"
#include "platform/scripted_ui.h"
#include "qt/qt_printer.h"
#include "qt/results_page.h"
#include "session/session.h"
#include "shell/main_window.h"

namespace {

using namespace velmora;

// The folder area of the frame: the Results page shows each run the logic asks for.
class PageView final : public MainWindowView {
public:
    // Created by Results only after the MainWindow exists. Until then showFolder returns early.
    std::unique_ptr<qt::ResultsPage> page;

    void setFolderTabs(const std::vector<std::string>&) override {}
    // Reacts only to the Results folder, and only rebuilds when asked. Every other request from
    // the logic is ignored, so timings cover the page itself.
    void showFolder(int folder, FolderPage, bool rebuild) override {
        if (folder != kResultsFolder || !page)
            return;
        if (rebuild)
            page->rebuild();
    }
    void discardFolderPages() override {}
    void rereadResults() override {}
    void refresh() override {}
    void relayout() override {}
    void showAbout() override {}
    void showHelpOnHelp() override {}
    void showReportDialog() override {}
    void showPrintPreview() override {}
    Printer& printer() override { return printer_; }
    void requestClose() override {}
    void showRandomOverlay() override {}
    void showMonteCarloAnalysis() override {}

private:
    qt::QtPrinter printer_;
};

// Members are built in declaration order. The session needs ui and clock, and the window needs
// session and view, so this order must be kept.
struct Results {
    ScriptedUi ui;
    FixedClock clock{Date{2026, 12, 12}, TimeOfDay{12, 0, 0}, 0};
    Session session{ui, clock};
    PageView view;
    MainWindow window{session, view};
    // The page is resized to this image, and every paint renders into it.
    QImage screen{750, 420, QImage::Format_ARGB32_Premultiplied};

    Results() {
        loadBenchScenario(session, std::string(VELMORA_BENCH_DATA_DIR) + "/maximal_scenario.json",
                          "maximal.ret");
        // Set before the tabs are built, so the Results page shows detailed results and accounts.
        session.showDetailedResults = true;
        session.showAccounts = true;
        rebuildFolderTabs(window);
        // Made after the tabs and before selectFolder, so the select below reaches a live page
        // through showFolder.
        view.page = std::make_unique<qt::ResultsPage>(window);
        view.page->resize(screen.size());
        view.page->show();
        selectFolder(window, kResultsFolder);
        // The first build and paint happen here, so the timed loops begin from a painted page.
        paint();
    }
    void paint() { view.page->render(&screen); }
    QTreeView& list() { return view.page->list(); }
};

void BM_OpenResultsWithStaleRun(benchmark::State& state) {
    Results r;
    for (auto _ : state) {
        // Set before every select, so each iteration opens with a stale run, not just the first.
        r.session.resultsStale = true;
        selectFolder(r.window, kResultsFolder);
        r.paint();
    }
    state.counters["lines"] = r.session.results.scheduleLineCount;
}
BENCHMARK(BM_OpenResultsWithStaleRun)->Unit(benchmark::kMillisecond);

void BM_ScrollAPage(benchmark::State& state) {
    Results r;
    QScrollBar& bar = *r.list().verticalScrollBar();
    // The step flips sign whenever the next move would leave 0 to maximum. With a maximum of 1000
    // and a page step of 300, the values go 300, 600, 900, then back 600, 300, 0.
    int step = bar.pageStep();
    for (auto _ : state) {
        if (bar.value() + step > bar.maximum() || bar.value() + step < 0)
            step = -step;
        bar.setValue(bar.value() + step);
        // Only the list's viewport is rendered, not the whole page.
        r.list().viewport()->render(&r.screen);
    }
    state.counters["lines"] = r.session.results.scheduleLineCount;
}
BENCHMARK(BM_ScrollAPage)->Unit(benchmark::kMillisecond);

void BM_SwitchBackToBuiltResults(benchmark::State& state) {
    Results r;
    for (auto _ : state) {
        // Leaving for the Scenario folder and coming back reuses the Results page built in the
        // constructor.
        selectFolder(r.window, kScenarioFolder);
        selectFolder(r.window, kResultsFolder);
        r.paint();
    }
}
BENCHMARK(BM_SwitchBackToBuiltResults)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Forced to offscreen, whatever the environment says.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Unknown arguments end the program with status 1 before any benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
