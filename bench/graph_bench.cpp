// Drawing one full graph of the largest scenario (ages 20 to 119, the first ten of its 50
// accounts): on the recording canvas, where the layout alone is measured, and on a 1600 x 1000
// Qt image as the graph folder paints it.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "bench_scenario.h"
#include "engine/run.h"
#include "platform/clock.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_ui.h"
#include "qt/qt_canvas.h"
#include "results/graph_drawing.h"
#include "session/session.h"

namespace {

using namespace velmora;

// Builds once, outside any timing, the series both graph benchmarks draw. It enters a new scratch
// folder, loads the maximal scenario, runs it and keeps the series. Each benchmark holds its own
// static instance, so this happens twice, in two folders.
struct MaximalGraph {
    ScriptedUi ui;
    FixedClock clock{Date{2026, 12, 12}, TimeOfDay{12, 0, 0}, 0};
    Session session{ui, clock};
    GraphSeries series;

    explicit MaximalGraph(GraphKind kind) {
        char folder[] = "/tmp/velmora-graph-bench-XXXXXX";
        // The run writes its files into the working folder, so it gets a folder of its own.
        if (::mkdtemp(folder) == nullptr || ::chdir(folder) != 0)
            std::abort();
        loadBenchScenario(session, std::string(VELMORA_BENCH_DATA_DIR) + "/maximal_scenario.json",
                          "maximal.ret");
        // Only a result of 1 counts as a finished run; anything else aborts.
        if (RunScenario(session, 0) != 1)
            std::abort();
        series = graphSeries(session.results, session.scenario, kind, 0, 10);
    }
};

// state.range(0) is cast to GraphStyle, so each Arg is one style. The font height is the only
// other thing that changes: 10 on the recording canvas, 16 on the Qt image.
GraphOptions optionsFor(benchmark::State& state, int fontHeight) {
    GraphOptions options;
    options.style = static_cast<GraphStyle>(state.range(0));
    options.font = Font{"Courier", fontHeight, 0, 400, FontPitch::Fixed};
    options.captions = {"File: maximal.ret", "Date: December 12, 2026", "Time: 12:00:00 PM"};
    return options;
}

void BM_GraphOnRecordingCanvas(benchmark::State& state) {
    // Static, so the load and run happen only on the first of the three style runs.
    static const MaximalGraph graph(kGraphAccounts);
    const GraphOptions options = optionsFor(state, 10);
    for (auto _ : state) {
        // A new canvas each iteration keeps the recorded drawing from accumulating.
        RecordingCanvas canvas;
        benchmark::DoNotOptimize(drawGraph(canvas, {0, 0, 1600, 1000}, graph.series, options));
    }
}
BENCHMARK(BM_GraphOnRecordingCanvas)
    ->Arg(kGraphLines)
    ->Arg(kGraphBars)
    ->Arg(kGraphBars3d)
    ->Unit(benchmark::kMicrosecond);

void BM_GraphOnQtImage(benchmark::State& state) {
    static const MaximalGraph graph(kGraphAccounts);
    const GraphOptions options = optionsFor(state, 16);
    QImage image(1600, 1000, QImage::Format_RGB32);
    for (auto _ : state) {
        // Cleared to white each time. The painter is made inside the loop, so it ends when
        // destroyed, before the next fill.
        image.fill(Qt::white);
        QPainter painter(&image);
        qt::QtCanvas canvas(painter);
        benchmark::DoNotOptimize(drawGraph(canvas, {0, 0, 1600, 1000}, graph.series, options));
    }
}
BENCHMARK(BM_GraphOnQtImage)
    ->Arg(kGraphLines)
    ->Arg(kGraphBars)
    ->Arg(kGraphBars3d)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Set before QGuiApplication is constructed, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // fonts for the Qt canvas
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
