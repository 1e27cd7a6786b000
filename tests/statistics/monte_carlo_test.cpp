// Monte Carlo statistics against the single random runs they are made of.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/run.h"
#include "model/scenario.h"
#include "session/session.h"
#include "statistics/monte_carlo.h"
#include "test_support.h"

namespace velmora::testing {
namespace {

// One Investment account of 100,000 at 0 % drawn at random from -10 % to 10 % each year,
// and 6,500 a year withdrawn from 60 to 80: at 0 % it lasts until 75, so some runs run out
// before 80 and some do not.
constexpr const char* kDepleting = R"({
  "header": {"startAge": 60, "endAge": 80, "taxRate": 0, "inflationRate": 0},
  "accounts": {"accounts": [
    {"name": "Savings", "accessOrder": "A", "amount": 100000, "rate": 0, "type": 2,
     "randomMinRate": -10, "randomMaxRate": 10, "id": 0, "slot": 0}], "nextAccountId": 1},
  "events": [
    {"kind": 6, "description": "Living", "startAge": 60, "endAge": 80, "amount": 6500,
     "accountId": -1, "years": 0}]
})";

// What one plain random run of the scenario leaves, run as `velmora-cli run` runs it.
struct PlainRun {
    // There is one entry per year row: the age, the net worth and the liquid savings of that year.
    std::vector<float> ages;
    std::vector<float> netWorth;
    std::vector<float> liquid;
    // Stays -1 when the run never flagged liquid savings as depleted.
    int depletedAge = -1;
};

// A null json loads the rich_scenario.json fixture instead. The ASSERT returns early from this
// void function, so syncInitialValues is skipped on failure.
void load(Session& session, const char* json) {
    if (json == nullptr)
        ASSERT_TRUE(loadJsonFixture(session, "rich_scenario.json"));
    else
        ASSERT_TRUE(loadJsonScenario(session, json));
    syncInitialValues(session.scenario);
}

// A fresh TestSession per call keeps the runs from sharing any state. Exactly one of the two
// random rate flags is set, from `rates`.
PlainRun plainRun(const char* json, RandomRates rates, std::uint32_t seed) {
    TestSession t;
    load(t.session, json);
    t.session.accountRandomRates = rates == RandomRates::Accounts;
    t.session.groupRandomRates = rates == RandomRates::Groups;
    setRandomSeed(t.session, seed);
    EXPECT_EQ(RunScenario(t.session, 0), 1);
    PlainRun plain;
    const RunResults& r = t.session.results;
    for (std::size_t row = 0; row < static_cast<std::size_t>(r.yearCount); ++row) {
        const auto& record = r.yearRecords[row];
        plain.ages.push_back(record[kYearAge]);
        plain.netWorth.push_back(record[kYearNetWorth]);
        // The three liquid kinds are added in double and narrowed to float once.
        plain.liquid.push_back(static_cast<float>(static_cast<double>(record[kYearInvestment]) +
                                                  record[kYearTaxFree] + record[kYearRetirement]));
    }
    if (t.session.run.flags.liquidDepleted)
        plain.depletedAge = t.session.run.flags.liquidDepletedAge;
    return plain;
}

// Seed and thread count default to 0 when not given.
MonteCarloOptions options(int runs, RandomRates rates = RandomRates::Accounts,
                          std::uint32_t seed = 0, int threads = 0) {
    MonteCarloOptions o;
    o.runs = runs;
    o.rates = rates;
    o.seed = seed;
    o.threads = threads;
    return o;
}

class MonteCarloTest : public ::testing::Test {
protected:
    TempDir dir;
    TestSession t;

    // Loads into the fixture's own session, so a test can check that session afterwards.
    MonteCarloOutcome run(const char* json, MonteCarloOptions options, MonteCarloResult& result) {
        load(t.session, json);
        return runMonteCarlo(t.session, options, result);
    }
};

// Run 0 takes the base seed itself. The 10,000 run indexes give 10,000 different seeds, both for 0
// and for a base near the top of uint32.
TEST(MonteCarloRunSeed, RunZeroTakesTheSeedAndEveryRunItsOwn) {
    for (const std::uint32_t seed : {0u, 7u, 4'000'000'000u}) {
        EXPECT_EQ(monteCarloRunSeed(seed, 0), seed);
        std::set<std::uint32_t> seeds;
        for (int run = 0; run < 10'000; ++run)
            seeds.insert(monteCarloRunSeed(seed, run));
        EXPECT_EQ(seeds.size(), 10'000u);
    }
}

TEST(HasRandomRange, OnlyARangeThatDrawsMoreThanOneRate) {
    struct Case {
        float accountMin, accountMax, groupMin, groupMax;
        bool accounts, groups;
    };
    const Case cases[] = {
        {0, 0, 0, 0, false, false},   // no range
        {5, 5, 5, 5, false, false},   // one rate
        {5, 5.5f, 3, 3.9f, false, false}, // less than a whole step
        {2, 3, 0, 0, true, false},    // two rates
        {0, 0, -4, 12, false, true},  // a group range only
        {7, 3, 7, 3, true, true},     // reversed: 7, 8 or 9, as the draw gives
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.accountMin << ".." << c.accountMax << " / "
                                          << c.groupMin << ".." << c.groupMax);
        TestSession t;
        load(t.session, kDepleting);
        // The first used account is Savings. Its group is set to 3, so the group range written at
        // index 3 applies to it.
        Account& account = usedAccounts(t.session.scenario.accounts)[0];
        account.randomMinRate = c.accountMin;
        account.randomMaxRate = c.accountMax;
        account.groupIndex = 3;
        t.session.scenario.groups.groupRandomMinRate[3] = c.groupMin;
        t.session.scenario.groups.groupRandomMaxRate[3] = c.groupMax;
        EXPECT_EQ(hasRandomRange(t.session.scenario, RandomRates::Accounts), c.accounts);
        EXPECT_EQ(hasRandomRange(t.session.scenario, RandomRates::Groups), c.groups);
        // A group range counts only for a group that holds an account.
        account.groupIndex = 4;
        EXPECT_FALSE(hasRandomRange(t.session.scenario, RandomRates::Groups));
    }
}

TEST_F(MonteCarloTest, ScenarioWithoutRangeIsNotRunAndSaysSo) {
    // The depleting scenario's groups have no range.
    MonteCarloResult result;
    // The depleting scenario has an account range but no group range, so asking for group rates
    // refuses and sets no runs.
    EXPECT_EQ(run(kDepleting, options(10, RandomRates::Groups), result),
              MonteCarloOutcome::NoRandomRange);
    EXPECT_EQ(result.runs, 0);
    EXPECT_EQ(noRandomRangeMessage(RandomRates::Accounts),
              "No account has a random rate range; every run would be the same.");
    EXPECT_EQ(noRandomRangeMessage(RandomRates::Groups),
              "No group of an account has a random rate range; every run would be the same.");
}

// The analysis must refuse as a single run would. It shows that run's AGE RANGE ERROR box once,
// not once per planned run.
TEST_F(MonteCarloTest, ScenarioARunRefusesIsNotRunWithTheRunsMessage) {
    load(t.session, kDepleting);
    t.session.scenario.header.startAge = 10;
    t.session.scenario.header.endAge = 115; // 106 rows
    MonteCarloResult result;
    EXPECT_EQ(runMonteCarlo(t.session, options(10), result), MonteCarloOutcome::NotRun);
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0].caption, "AGE RANGE ERROR");
}

// With one run, every percentile is that run's value, so each band must equal the plain run with
// seed 7. This holds for account rates and for group rates.
TEST_F(MonteCarloTest, RunZeroIsTheSingleRandomRunOfTheSeed) {
    for (const RandomRates rates : {RandomRates::Accounts, RandomRates::Groups}) {
        SCOPED_TRACE(rates == RandomRates::Accounts ? "accounts" : "groups");
        const PlainRun plain = plainRun(nullptr, rates, 7);
        MonteCarloResult result;
        ASSERT_EQ(run(nullptr, options(1, rates, 7), result),
                  MonteCarloOutcome::Done);
        ASSERT_EQ(result.ages.size(), plain.ages.size());
        for (std::size_t row = 0; row < plain.ages.size(); ++row) {
            const AgeBands& bands = result.ages[row];
            EXPECT_EQ(bands.age, plain.ages[row]);
            for (std::size_t i = 0; i < kReportedPercentiles.size(); ++i) {
                EXPECT_EQ(bands.netWorth[i], plain.netWorth[row]) << "row " << row;
                EXPECT_EQ(bands.liquid[i], plain.liquid[row]) << "row " << row;
            }
        }
        EXPECT_EQ(result.successfulRuns, plain.depletedAge < 0 ? 1 : 0);
    }
}

TEST_F(MonteCarloTest, StatisticsAreTheRanksOfTheSingleRuns) {
    // 21 runs: the 5th, 25th, 50th, 75th and 95th percentiles are the values of ranks 1, 5,
    // 10, 15 and 19 (from 0) of each row, sorted.
    constexpr int kRuns = 21;
    constexpr std::uint32_t kSeed = 3;
    std::vector<PlainRun> plains;
    for (int k = 0; k < kRuns; ++k)
        plains.push_back(plainRun(kDepleting, RandomRates::Accounts, monteCarloRunSeed(kSeed, k)));
    MonteCarloResult result;
    ASSERT_EQ(run(kDepleting, options(kRuns, RandomRates::Accounts, kSeed, 2), result),
              MonteCarloOutcome::Done);
    EXPECT_EQ(result.runs, kRuns);
    const std::size_t ranks[] = {1, 5, 10, 15, 19};
    ASSERT_EQ(result.ages.size(), 21u); // 60 .. 80
    for (std::size_t row = 0; row < result.ages.size(); ++row) {
        std::vector<float> netWorth, liquid;
        for (const PlainRun& p : plains) {
            netWorth.push_back(p.netWorth[row]);
            liquid.push_back(p.liquid[row]);
        }
        std::sort(netWorth.begin(), netWorth.end());
        std::sort(liquid.begin(), liquid.end());
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(result.ages[row].netWorth[i], netWorth[ranks[i]]) << "row " << row;
            EXPECT_EQ(result.ages[row].liquid[i], liquid[ranks[i]]) << "row " << row;
        }
        // The last row's net worth bands are the final net worth figures.
        if (row + 1 == result.ages.size()) {
            EXPECT_EQ(result.finalNetWorth, result.ages[row].netWorth);
        }
    }

    // Success and depletion: counted from the runs' red flags.
    std::vector<int> depleted;
    for (const PlainRun& p : plains) {
        if (p.depletedAge >= 0)
            depleted.push_back(p.depletedAge);
    }
    std::sort(depleted.begin(), depleted.end());
    // These two asserts make sure the scenario really splits the runs, so success and depletion
    // are both exercised.
    ASSERT_GT(depleted.size(), 2u);
    ASSERT_LT(depleted.size(), static_cast<std::size_t>(kRuns)); // some runs last
    EXPECT_EQ(result.successfulRuns, kRuns - static_cast<int>(depleted.size()));
    EXPECT_DOUBLE_EQ(result.successRate(), result.successfulRuns / 21.0);
    const std::size_t m = depleted.size();
    // For an odd count both indexes name the middle value. For m = 4 the median averages
    // depleted[1] and depleted[2].
    EXPECT_DOUBLE_EQ(result.medianDepletionAge, (depleted[(m - 1) / 2] + depleted[m / 2]) / 2.0);
    std::vector<DepletionCount> counts;
    // Counts runs of equal ages in the sorted list, giving (age, runs) pairs in rising age.
    for (const int age : depleted) {
        if (counts.empty() || counts.back().age != age)
            counts.push_back({age, 0});
        ++counts.back().runs;
    }
    EXPECT_EQ(result.depletionAges, counts);
}

TEST_F(MonteCarloTest, NoRunRunsOutOnlyWhenEveryRunLasts) {
    load(t.session, kDepleting);
    Account& savings = usedAccounts(t.session.scenario.accounts)[0];
    savings.randomMinRate = 5; // 5 % or more: 100,000 outlasts 6,500 a year for 20 years
    savings.randomMaxRate = 9;
    MonteCarloResult result;
    ASSERT_EQ(runMonteCarlo(t.session, options(50), result), MonteCarloOutcome::Done);
    EXPECT_EQ(result.successfulRuns, 50);
    EXPECT_EQ(result.successRate(), 1.0);
    EXPECT_TRUE(result.depletionAges.empty());
    // When nothing runs out, the median depletion age is 0 and the depletion list is empty.
    EXPECT_EQ(result.medianDepletionAge, 0);
}

// 97 runs do not divide evenly by 4. The whole result must still be identical to the single thread
// result.
TEST_F(MonteCarloTest, SameStatisticsForAnyNumberOfThreads) {
    for (const RandomRates rates : {RandomRates::Accounts, RandomRates::Groups}) {
        SCOPED_TRACE(rates == RandomRates::Accounts ? "accounts" : "groups");
        MonteCarloResult one, four;
        ASSERT_EQ(run(nullptr, options(97, rates, 11, 1), one),
                  MonteCarloOutcome::Done);
        ASSERT_EQ(run(nullptr, options(97, rates, 11, 4), four),
                  MonteCarloOutcome::Done);
        EXPECT_EQ(one, four);
        // The bands have width: the runs differ.
        EXPECT_LT(one.finalNetWorth.front(), one.finalNetWorth.back());
    }
}

TEST_F(MonteCarloTest, TheSessionIsLeftAsItWas) {
    load(t.session, nullptr);
    // A raw byte copy of the whole Scenario, compared afterwards so that any change to it shows.
    const std::vector<std::uint8_t> before(
        reinterpret_cast<const std::uint8_t*>(&t.session.scenario),
        reinterpret_cast<const std::uint8_t*>(&t.session.scenario) + sizeof(Scenario));
    const std::uint32_t seed = t.session.randomSeed;
    MonteCarloResult result;
    ASSERT_EQ(runMonteCarlo(t.session, options(8), result), MonteCarloOutcome::Done);
    EXPECT_TRUE(std::equal(before.begin(), before.end(),
                           reinterpret_cast<const std::uint8_t*>(&t.session.scenario)));
    // The session's seed must be unchanged. yearCount must still be 0, since load alone does not
    // run the scenario and the analysis leaves no results in the session.
    EXPECT_EQ(t.session.randomSeed, seed);
    EXPECT_EQ(t.session.results.yearCount, 0);
}

TEST_F(MonteCarloTest, ProgressCanCancel) {
    int calls = 0;
    MonteCarloOptions cancelling = options(kMaxMonteCarloRuns, RandomRates::Accounts, 0, 2);
    // Returning false cancels. The callback is reached once, after at least one run, with the full
    // planned total.
    cancelling.progress = [&calls](int done, int total) {
        ++calls;
        EXPECT_GE(done, 1);
        EXPECT_EQ(total, kMaxMonteCarloRuns);
        return false;
    };
    MonteCarloResult result;
    EXPECT_EQ(run(nullptr, cancelling, result), MonteCarloOutcome::Cancelled);
    EXPECT_EQ(calls, 1);
    // A cancelled analysis reports no runs.
    EXPECT_EQ(result.runs, 0);
}

} // namespace
} // namespace velmora::testing
