#pragma once
// Monte Carlo statistics: a scenario run many times with random account or group rates,
// and per age the spread of net worth and liquid savings, the share of runs whose liquid
// accounts last, when they run out, and the final net worth. Each run draws from its own
// generator seeded from the seed and its number, so the statistics are the same for any
// number of threads.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "statistics/percentile.h"

namespace velmora {

class Session;
struct Scenario;

enum class RandomRates { Accounts, Groups };

inline constexpr int kMaxMonteCarloRuns = 100'000;

struct MonteCarloOptions {
    int runs = 1000; // 1..kMaxMonteCarloRuns
    RandomRates rates = RandomRates::Accounts;
    std::uint32_t seed = 0;
    int threads = 0; // 0: one per core
    // Called on the calling thread about ten times a second with the runs done so far;
    // returning false cancels.
    std::function<bool(int done, int total)> progress;
};

// The spread at the start of one row's year (the last row is the end age).
struct AgeBands {
    float age = 0;
    PercentileBand netWorth{};
    PercentileBand liquid{}; // Investment + Tax-Free + Retirement

    bool operator==(const AgeBands&) const = default;
};

struct DepletionCount {
    int age = 0;
    int runs = 0;

    bool operator==(const DepletionCount&) const = default;
};

struct MonteCarloResult {
    int runs = 0;
    std::vector<AgeBands> ages;
    // Runs whose liquid accounts never fell short of a withdrawal before the end age.
    int successfulRuns = 0;
    // For the other runs: how many ran out at each age, by age.
    std::vector<DepletionCount> depletionAges;
    // The median age at which the runs that run out do so; 0 when none does.
    double medianDepletionAge = 0;
    PercentileBand finalNetWorth{};

    double successRate() const {
        return runs > 0 ? static_cast<double>(successfulRuns) / runs : 0;
    }
    bool operator==(const MonteCarloResult&) const = default;
};

enum class MonteCarloOutcome {
    Done,
    NoRandomRange, // every run would be the same: noRandomRangeMessage says so
    NotRun,        // the scenario cannot be run; the run's message has been shown
    Cancelled,
};

// Runs the session's scenario (its Initial Values brought up to date) options.runs times
// with results-only runs, one session per thread; the session itself is not changed.
MonteCarloOutcome runMonteCarlo(Session& session, const MonteCarloOptions& options,
                                MonteCarloResult& result);

// The seed of run `run`: run 0 takes the seed itself, so it is the single random run of
// that seed; the others add a scrambled run number to it.
std::uint32_t monteCarloRunSeed(std::uint32_t seed, int run);

// Whether some used account (with Groups: some used account's group) has a random range
// that can draw more than one rate.
bool hasRandomRange(const Scenario& scenario, RandomRates rates);
std::string_view noRandomRangeMessage(RandomRates rates);

} // namespace velmora
