// The main window's logic on the maximal scenario (50 accounts, 150 events): switching to the
// Scenario and Accounts folders, and reopening the scenario with its run and the tabs.

#include <benchmark/benchmark.h>

#include <string>

#include "bench_scenario.h"
#include "model/state_file.h"
#include "platform/clock.h"
#include "platform/recording_printer.h"
#include "platform/scripted_ui.h"
#include "session/session.h"
#include "shell/main_window.h"

namespace {

using namespace velmora;

// Every view callback is empty, so the timings cover only the MainWindow logic. The recording
// printer stands in wherever a printer is asked for.
class NullView final : public MainWindowView {
public:
    void setFolderTabs(const std::vector<std::string>&) override {}
    void showFolder(int, FolderPage, bool) override {}
    void discardFolderPages() override {}
    void rereadResults() override {}
    void refresh() override {}
    void relayout() override {}
    void showAbout() override {}
    void showHelpOnHelp() override {}
    void showReportDialog() override {}
    void showPrintPreview() override {}
    void showRandomOverlay() override {}
    void showMonteCarloAnalysis() override {}
    Printer& printer() override { return printer_; }
    void requestClose() override {}

private:
    RecordingPrinter printer_;
};

// Declaration order puts session before window, which is built from it and the view.
struct Window {
    ScriptedUi ui;
    FixedClock clock{Date{2026, 12, 12}, TimeOfDay{12, 0, 0}, 0};
    Session session{ui, clock};
    NullView view;
    MainWindow window{session, view};

    Window() {
        // The folder is prepared only once per process. startUp then finds maximal.ret and a state
        // file naming it, as a program start does.
        prepareMaximalScenarioFolder("velmora-shell-bench");
        startUp(window, "");
    }
};

void BM_SelectFolder(benchmark::State& state) {
    Window w;
    const int folder = static_cast<int>(state.range(0));
    // The same folder is selected again and again as a tab click.
    for (auto _ : state)
        selectFolder(w.window, folder, FolderRequest::TabClick);
    state.counters["events"] = w.session.eventCountLive;
}
BENCHMARK(BM_SelectFolder)
    ->Arg(kScenarioFolder)
    ->Arg(kAccountsFolder)
    ->Unit(benchmark::kMillisecond);

// The first recent file is the scenario itself: open, run, describe and tabs.
void BM_ReopenRecentScenario(benchmark::State& state) {
    Window w;
    for (auto _ : state)
        w.window.command(kRecentFileCommands[0]);
    state.counters["tabs"] = static_cast<double>(w.window.state.tabs.size());
}
BENCHMARK(BM_ReopenRecentScenario)->Unit(benchmark::kMillisecond);

void BM_StartUp(benchmark::State& state) {
    for (auto _ : state) {
        // A whole Window, including startUp, is built each iteration. After the first,
        // prepareMaximalScenarioFolder returns at once, so only the setup's first call pays for
        // the folder.
        Window w;
        // Reading the tab count keeps the construction from being optimised away.
        benchmark::DoNotOptimize(w.window.state.tabs.size());
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

} // namespace
