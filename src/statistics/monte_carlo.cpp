/*
 * Runs a scenario many times with random rates and reduces the runs to percentile bands per age
 * and counts of depletions. Each thread owns a RunContext, a private Session set up from the
 * caller's, so runs share no session state; spreadOver hands run numbers to the threads in chunks
 * while the calling thread reports progress and may cancel. Run 0 is made first on its own to fix
 * the rows and ages; every later run writes only its own column of RunSeries, so the stores need
 * no lock. A second spreadOver then computes each row's percentiles, one row per item.
 */
#include "statistics/monte_carlo.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/random_rates.h"
#include "engine/run.h"
#include "platform/clock.h"
#include "platform/scripted_ui.h"
#include "session/session.h"

namespace velmora {

namespace {

// A session of its own for one thread's runs. Results-only runs ask the Ui nothing; a
// scripted Ui with nothing queued stands in for a screen.
class RunContext {
public:
    // The context's clock holds the source clock's readings as fixed values; at most one of the
    // two random switches is on.
    RunContext(const Session& source, RandomRates rates)
        : clock_(source.clock.today(), source.clock.now(), source.clock.seconds()),
          session_(ui_, clock_) {
        session_.eventCountLive = source.eventCountLive;
        session_.accountRandomRates = rates == RandomRates::Accounts;
        session_.groupRandomRates = rates == RandomRates::Groups;
    }

    // A run from the scenario as given: a run sorts and changes the scenario it runs.
    bool run(const Scenario& scenario, std::uint32_t seed) {
        session_.scenario = scenario;
        setRandomSeed(session_, seed);
        // A results-only run counts as made only when it returns 1.
        return RunScenarioResultsOnly(session_) == 1;
    }
    const Session& session() const { return session_; }

private:
    ScriptedUi ui_;
    FixedClock clock_;
    Session session_;
};

// What each run leaves: per row its net worth and liquid savings, stored row by row so that
// each row's values lie together for the percentiles.
struct RunSeries {
    int runs = 0;
    int rows = 0;
    std::vector<float> netWorth; // [row * runs + run]
    std::vector<float> liquid;
    std::vector<int> depletedAge; // -1: never depleted

    // Each run writes only its own cells (row * runs + run) and its own depletedAge entry, so
    // threads storing different runs never touch the same element: with 1000 runs, run 7's value
    // for row 3 lies at 3007.
    void store(const Session& session, int run) {
        const RunResults& results = session.results;
        for (int row = 0; row < rows; ++row) {
            const auto& record = results.yearRecords[static_cast<std::size_t>(row)];
            const auto at = static_cast<std::size_t>(row) * static_cast<std::size_t>(runs) +
                            static_cast<std::size_t>(run);
            netWorth[at] = record[kYearNetWorth];
            // The three balances are summed in double before narrowing to float.
            liquid[at] = static_cast<float>(static_cast<double>(record[kYearInvestment]) +
                                            record[kYearTaxFree] + record[kYearRetirement]);
        }
        const RedFlags& flags = session.run.flags;
        depletedAge[static_cast<std::size_t>(run)] = flags.liquidDepleted ? flags.liquidDepletedAge
                                                                          : -1;
    }
    // A row's values over all runs, as a span into the series for the percentile code.
    std::span<float> row(std::vector<float>& series, int r) const {
        return {series.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(runs),
                static_cast<std::size_t>(runs)};
    }
};

// Hands out [begin, end) in chunks to `threads` threads, each calling work(thread, i); the
// calling thread waits and calls tick() about ten times a second. When tick returns false
// no further chunk is handed out. Returns whether every item was done.
template <class Work, class Tick>
bool spreadOver(int begin, int end, int chunk, int threads, Work work, Tick tick) {
    std::atomic<int> next{begin};
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable finished;
    int running = threads;
    std::vector<std::jthread> pool;
    pool.reserve(static_cast<std::size_t>(threads));
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&, t] {
            while (!stop.load(std::memory_order_relaxed)) {
                // Each thread claims the next chunk's start and leaves once a start reaches end or
                // stop is set, counting itself out under the mutex.
                const int first = next.fetch_add(chunk, std::memory_order_relaxed);
                if (first >= end)
                    break;
                for (int i = first; i < std::min(first + chunk, end); ++i)
                    work(t, i);
            }
            const std::lock_guard lock(mutex);
            --running;
            finished.notify_one();
        });
    }
    std::unique_lock lock(mutex);
    // Waits in 100 ms slices; tick runs with the mutex released so finishing threads can count
    // themselves out meanwhile. After a false tick, threads finish the chunk in hand and take no
    // more. pool is declared last, so its threads are joined before the counters and mutex they
    // use are destroyed.
    while (!finished.wait_for(lock, std::chrono::milliseconds(100), [&] { return running == 0; })) {
        lock.unlock();
        if (!tick())
            stop = true;
        lock.lock();
    }
    return !stop;
}

int threadCount(int requested, int items) {
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // The requested count if positive, else the core count, held to 1..items: 0 requested on 8
    // cores with 5 runs gives 5.
    return std::clamp(requested > 0 ? requested : cores, 1, std::max(1, items));
}

// Depleted runs' ages are sorted; the other runs are the successes, the median comes from the
// sorted ages, and equal ages are grouped into counts in rising order, so 70, 68, 70 give 68:1 and
// 70:2.
void countDepletions(const RunSeries& series, MonteCarloResult& result) {
    std::vector<float> ages;
    for (const int age : series.depletedAge) {
        if (age < 0)
            continue;
        ages.push_back(static_cast<float>(age));
    }
    result.successfulRuns = series.runs - static_cast<int>(ages.size());
    std::sort(ages.begin(), ages.end());
    result.medianDepletionAge = percentileOfSorted(ages, 50);
    for (const float age : ages) {
        if (result.depletionAges.empty() || result.depletionAges.back().age != static_cast<int>(age))
            result.depletionAges.push_back({static_cast<int>(age), 0});
        ++result.depletionAges.back().runs;
    }
}

} // namespace

std::uint32_t monteCarloRunSeed(std::uint32_t seed, int run) {
    // The finalizer of MurmurHash3: a bijection that takes 0 to 0 and spreads the others.
    auto k = static_cast<std::uint32_t>(run);
    k ^= k >> 16;
    k *= 0x85ebca6bu;
    k ^= k >> 13;
    k *= 0xc2b2ae35u;
    k ^= k >> 16;
    return seed + k;
}

// With Accounts, each used account's own range decides; with Groups, its group's range, and
// accounts whose groupIndex lies outside 0..kGroupCount-1 are passed over.
bool hasRandomRange(const Scenario& scenario, RandomRates rates) {
    for (const Account& a : usedAccounts(scenario.accounts)) {
        if (rates == RandomRates::Accounts) {
            if (randomRateVaries(a.randomMinRate, a.randomMaxRate))
                return true;
        } else if (a.groupIndex >= 0 && a.groupIndex < kGroupCount) {
            const auto g = static_cast<std::size_t>(a.groupIndex);
            if (randomRateVaries(scenario.groups.groupRandomMinRate[g],
                                 scenario.groups.groupRandomMaxRate[g]))
                return true;
        }
    }
    return false;
}

std::string_view noRandomRangeMessage(RandomRates rates) {
    return rates == RandomRates::Accounts
               ? "No account has a random rate range; every run would be the same."
               : "No group of an account has a random rate range; every run would be the same.";
}

MonteCarloOutcome runMonteCarlo(Session& session, const MonteCarloOptions& options,
                                MonteCarloResult& result) {
    // Cleared first, so an early return leaves an empty result.
    result = {};
    if (!hasRandomRange(session.scenario, options.rates))
        return MonteCarloOutcome::NoRandomRange;
    if (!runAgesFit(session))
        return MonteCarloOutcome::NotRun;
    // Every context is built before any run, one per thread.
    const int runs = std::clamp(options.runs, 1, kMaxMonteCarloRuns);
    const int threads = threadCount(options.threads, runs);
    std::vector<std::unique_ptr<RunContext>> contexts;
    for (int t = 0; t < threads; ++t)
        contexts.push_back(std::make_unique<RunContext>(session, options.rates));

    // Run 0 first: it tells the rows and their ages.
    if (!contexts[0]->run(session.scenario, monteCarloRunSeed(options.seed, 0)))
        return MonteCarloOutcome::NotRun;
    const RunResults& first = contexts[0]->session().results;
    RunSeries series;
    series.runs = runs;
    // The series is sized from run 0's yearCount, and every later run stores that many rows.
    series.rows = first.yearCount;
    const auto cells = static_cast<std::size_t>(series.rows) * static_cast<std::size_t>(runs);
    series.netWorth.resize(cells);
    series.liquid.resize(cells);
    series.depletedAge.resize(static_cast<std::size_t>(runs));
    for (int row = 0; row < series.rows; ++row)
        result.ages.push_back({first.yearRecords[static_cast<std::size_t>(row)][kYearAge], {}, {}});
    series.store(contexts[0]->session(), 0);

    // done starts at 1 for run 0. A failed run still stores its rows; cancellation is checked
    // before failure, and failure shows as NotRun only after all runs end.
    std::atomic<int> done{1};
    std::atomic<bool> failed{false};
    const bool complete = spreadOver(
        1, runs, 16, threads,
        [&](int t, int run) {
            RunContext& context = *contexts[static_cast<std::size_t>(t)];
            if (!context.run(session.scenario, monteCarloRunSeed(options.seed, run)))
                failed = true;
            series.store(context.session(), run);
            done.fetch_add(1, std::memory_order_relaxed);
        },
        [&] { return !options.progress || options.progress(done.load(), runs); });
    if (!complete)
        return MonteCarloOutcome::Cancelled;
    if (failed)
        return MonteCarloOutcome::NotRun;
    // A final call reports every run done, as the last tick may have come before the end.
    if (options.progress)
        options.progress(runs, runs);

    // Rows are independent, so each row is one item; this pass cannot be cancelled.
    spreadOver(
        0, series.rows, 1, threadCount(options.threads, series.rows),
        [&](int, int row) {
            AgeBands& bands = result.ages[static_cast<std::size_t>(row)];
            bands.netWorth = reportedPercentiles(series.row(series.netWorth, row));
            bands.liquid = reportedPercentiles(series.row(series.liquid, row));
        },
        [] { return true; });
    result.runs = runs;
    // The final band is the last row's, the end age.
    if (!result.ages.empty())
        result.finalNetWorth = result.ages.back().netWorth;
    countDepletions(series, result);
    return MonteCarloOutcome::Done;
}

} // namespace velmora
