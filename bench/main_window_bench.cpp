// The desktop main window on the maximal scenario (50 accounts, 150 events, ages 20-119), on
// Qt's offscreen platform: switching to the Scenario and Accounts folders with their pages
// built, laid out and painted, and reopening the scenario (its run, the tab rebuild and the
// Scenario page it returns to).

#include <benchmark/benchmark.h>

#include <string>

#include <QApplication>

#include "bench_scenario.h"
#include "model/state_file.h"
#include "platform/clock.h"
#include "platform/scripted_ui.h"
#include "qt/qt_main_window.h"
#include "qt/runtime_folder.h"
#include "session/session.h"

namespace {

using namespace velmora;

struct Window {
    ScriptedUi ui;
    FixedClock clock{Date{2026, 12, 12}, TimeOfDay{12, 0, 0}, 0};
    Session session{ui, clock};
    qt::QtMainWindow window{session};

    Window() {
        prepareMaximalScenarioFolder("velmora-window-bench");
        window.start("");
        window.resize(1000, 700);
        window.show();
        QApplication::processEvents();
    }
    // A click on a tab, then what the event loop does with it: pages deleted, laid out and
    // painted.
    void click(int folder) {
        window.clickTab(folder);
        window.repaint();
        QApplication::processEvents();
    }
};

// Each switch comes from the Net Worth folder, whose page is a light one.
void BM_SwitchToFolder(benchmark::State& state) {
    Window w;
    const int folder = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        w.click(4);
        state.ResumeTiming();
        w.click(folder);
    }
    state.counters["events"] = w.session.eventCountLive;
    state.counters["accounts"] = w.session.scenario.accounts.accountCount;
}
BENCHMARK(BM_SwitchToFolder)
    ->Arg(kScenarioFolder)
    ->Arg(kAccountsFolder)
    ->Unit(benchmark::kMillisecond);

// The first recent file is the scenario itself: open, run, tabs, and the Scenario folder.
void BM_ReopenScenario(benchmark::State& state) {
    Window w;
    for (auto _ : state) {
        w.window.logic().command(kRecentFileCommands[0]);
        w.window.repaint();
        QApplication::processEvents();
    }
    state.counters["tabs"] = static_cast<double>(w.window.logic().state.tabs.size());
}
BENCHMARK(BM_ReopenScenario)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qt::ensureRuntimeFolder();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
