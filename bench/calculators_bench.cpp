// How long the calculators take on their longest inputs: the refinance analysis and the
// refinanced amount take each month's principal from an amortisation run from the start.

#include <benchmark/benchmark.h>

#include "calculators/mortgage_schedule.h"
#include "calculators/refinance.h"
#include "platform/scripted_ui.h"

namespace velmora {
namespace {

// Every term is set long, with years and newYears both 50 and the refinance at age 50. This makes
// the month-by-month principal runs as long as these benchmarks go.
RefinanceInputs longestRefinance() {
    RefinanceInputs in;
    in.startAge = 1;
    in.amount = 1000000;
    in.rate = 7;
    in.years = 50;
    in.refinanceAge = 50;
    in.newRate = 5;
    in.newYears = 50;
    in.taxRate = 25;
    in.savingsRate = 4;
    return in;
}

void BM_RefinanceYearTable(benchmark::State& state) {
    const RefinanceInputs in = longestRefinance();
    // The flag is true and there is no plot list, so only the year-table output is built.
    for (auto _ : state)
        benchmark::DoNotOptimize(analyzeRefinance(in, true, nullptr));
}
BENCHMARK(BM_RefinanceYearTable)->Unit(benchmark::kMillisecond);

void BM_RefinanceGraph(benchmark::State& state) {
    const RefinanceInputs in = longestRefinance();
    for (auto _ : state) {
        // A new list each iteration, so every timed call fills an empty plot.
        LineList plot;
        // The flag is false and a list is given, so the graph output is built instead of the
        // table.
        analyzeRefinance(in, false, &plot);
        benchmark::DoNotOptimize(plot.lines.data());
    }
}
BENCHMARK(BM_RefinanceGraph)->Unit(benchmark::kMillisecond);

void BM_RefinancedAmountAt(benchmark::State& state) {
    // Uses the same start age, amount, rate and term as longestRefinance.
    for (auto _ : state)
        benchmark::DoNotOptimize(refinancedAmountAt(1, 1000000, 7, 50, 120, 0));
}
BENCHMARK(BM_RefinancedAmountAt)->Unit(benchmark::kMillisecond);

void BM_MortgageScheduleHundredYears(benchmark::State& state) {
    ScriptedUi ui;
    FixedClock clock{Date{2026, 1, 1}, TimeOfDay{12, 0, 0}, 0};
    Session session(ui, clock);
    // Slot 0 is edited directly because buildMortgageSchedule is asked for event index 0.
    FinancialEvent& e = session.scenario.events[0];
    e.startAge = 20;
    e.amount = 500000;
    e.downPayment = 50000;
    e.rate = 6;
    // A 100-year term lengthens the schedule well past the refinance cases.
    e.years = 100;
    e.appreciationRate = 3;
    for (auto _ : state)
        benchmark::DoNotOptimize(buildMortgageSchedule(session, 0));
}
BENCHMARK(BM_MortgageScheduleHundredYears)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
