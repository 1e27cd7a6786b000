// 10,000 Monte Carlo runs with random account rates of the sample scenario and of the
// largest scenario a run takes (50 accounts, 150 events, ages 20 to 119), on one thread and
// on two. Goals on a 2-core machine with both threads: the sample under 0.5 s, the largest
// under 3 s, and two threads at least 1.8 times as fast as one.

#include <benchmark/benchmark.h>

#include <ctime>
#include <string>

#include "bench_scenario.h"
#include "platform/clock.h"
#include "platform/scripted_ui.h"
#include "session/session.h"
#include "statistics/monte_carlo.h"

namespace {

using namespace velmora;

constexpr int kRuns = 10'000;

double processCpuSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void monteCarlo(benchmark::State& state, const std::string& jsonFile) {
    ScriptedUi ui;
    FixedClock clock{Date{2026, 12, 12}, TimeOfDay{12, 0, 0}, 0};
    Session session{ui, clock};
    loadBenchScenario(session, jsonFile, "bench.ret");
    MonteCarloOptions options;
    options.runs = kRuns;
    options.seed = 1;
    options.threads = static_cast<int>(state.range(0));
    MonteCarloResult result;
    const double cpuBefore = processCpuSeconds();
    for (auto _ : state) {
        if (runMonteCarlo(session, options, result) != MonteCarloOutcome::Done)
            state.SkipWithError("the runs were not made");
        benchmark::DoNotOptimize(result);
    }
    const double runs = static_cast<double>(state.iterations()) * kRuns;
    state.counters["runs_per_s"] = benchmark::Counter(runs, benchmark::Counter::kIsRate);
    state.counters["runs_per_s_per_core"] = benchmark::Counter(
        runs / static_cast<double>(options.threads), benchmark::Counter::kIsRate);
    // Runs per second of CPU time of all threads: what a core gives when it is not shared
    // with other programs.
    state.counters["runs_per_cpu_s"] = runs / (processCpuSeconds() - cpuBefore);
}

void BM_MonteCarloSample(benchmark::State& state) {
    monteCarlo(state, std::string(VELMORA_EXAMPLES_DIR) + "/sample.json");
}
BENCHMARK(BM_MonteCarloSample)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_MonteCarloMaximal(benchmark::State& state) {
    monteCarlo(state, std::string(VELMORA_BENCH_DATA_DIR) + "/maximal_scenario.json");
}
BENCHMARK(BM_MonteCarloMaximal)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
