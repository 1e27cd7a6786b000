// A run of the largest scenario a run takes (50 accounts of every kind, 150 events of every
// kind, ages 20 to 119, detailed results and accounts shown): the full run in window mode
// with all its files; the floor, the same bytes written with plain stdio alone; and the run
// that fills only the result series.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench_scenario.h"
#include "engine/run.h"
#include "platform/clock.h"
#include "platform/scripted_ui.h"
#include "session/session.h"

namespace {

using namespace velmora;

// The run writes its fixed file names into the working folder: a folder of its own.
void enterScratchFolder() {
    static bool entered = false;
    if (entered)
        return;
    char folder[] = "/tmp/velmora-bench-XXXXXX";
    if (::mkdtemp(folder) == nullptr || ::chdir(folder) != 0)
        std::abort();
    entered = true;
}

struct MaximalRun {
    ScriptedUi ui;
    FixedClock clock{Date{2026, 12, 12}, TimeOfDay{12, 0, 0}, 0};
    Session session{ui, clock};

    MaximalRun() {
        enterScratchFolder();
        loadBenchScenario(session, std::string(VELMORA_BENCH_DATA_DIR) + "/maximal_scenario.json",
                          "maximal.ret");
        session.showDetailedResults = true;
        session.showAccounts = true;
    }
};

std::vector<std::string> fileLines(const char* name) {
    std::ifstream in(name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

void BM_FullRun(benchmark::State& state) {
    MaximalRun run;
    for (auto _ : state) {
        if (RunScenario(run.session, 0) != 1)
            state.SkipWithError("the run was refused");
    }
    const ScheduleLines& lines = run.session.results.scheduleLines;
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
        bytes += lines[i].size() + 1;
    for (const char* name : {"plotinf01.tmp", "bigfile.tmp", "outfile.tmp", "infile.tmp"})
        for (const std::string& line : fileLines(name))
            bytes += line.size() + 1;
    state.counters["lines"] = static_cast<double>(lines.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_FullRun)->Unit(benchmark::kMillisecond);

// The same output bytes, line by line, with fopen, fputs and fclose: the schedule lines into
// a file of their own, and the plot and work files.
void BM_SameBytesWithStdio(benchmark::State& state) {
    MaximalRun run;
    RunScenario(run.session, 0);
    struct Output {
        std::string name;
        std::vector<std::string> lines;
    };
    std::vector<Output> outputs;
    Output schedule{"schedule.txt", {}};
    const ScheduleLines& lines = run.session.results.scheduleLines;
    for (std::size_t i = 0; i < lines.size(); ++i)
        schedule.lines.emplace_back(lines[i]);
    outputs.push_back(std::move(schedule));
    for (const char* name : {"plotinf01.tmp", "bigfile.tmp", "outfile.tmp", "infile.tmp"})
        outputs.push_back({std::string("floor-") + name, fileLines(name)});
    std::size_t bytes = 0;
    for (const Output& output : outputs)
        for (const std::string& line : output.lines)
            bytes += line.size() + 1;

    for (auto _ : state) {
        for (const Output& output : outputs) {
            std::FILE* file = std::fopen(output.name.c_str(), "w");
            for (const std::string& line : output.lines) {
                std::fputs(line.c_str(), file);
                std::fputc('\n', file);
            }
            std::fclose(file);
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SameBytesWithStdio)->Unit(benchmark::kMillisecond);

void BM_ResultsOnlyRun(benchmark::State& state) {
    MaximalRun run;
    for (auto _ : state) {
        if (RunScenarioResultsOnly(run.session) != 1)
            state.SkipWithError("the run was refused");
    }
}
BENCHMARK(BM_ResultsOnlyRun)->Unit(benchmark::kMicrosecond);

} // namespace
