// The random generator and the whole-percent draw, and the random rates of a run.

#include <set>

#include "engine/random_rates.h"
#include "engine_fixture.h"

namespace velmora::testing {
namespace {

using Lines = std::vector<std::string>;

TEST(RandomGenerator, FollowsTheClassicSequence) {
    // Seed 1: state = 1 x 22695477 + 1 = 22695478. Each step: state x (346 x 2^32 + 20021)
    // + 1 modulo 2^64, then bits 32..62:
    //   22695478 x 1486058934325 + 1 = 15280068559548884271 -> 1410184549,
    //   then 2888728878664418492 -> 672584604, then 17451107683973251821 -> 1915668986.
    RandomGenerator random;
    // Seed 1 must give the three values traced above on the first three calls.
    random.seed(1);
    EXPECT_EQ(random.Random(), 1410184549);
    EXPECT_EQ(random.Random(), 672584604);
    EXPECT_EQ(random.Random(), 1915668986);
}

// The expected sets are min + k for k from 0 to n, where n is max - min truncated to a whole
// number. For example, 4.0 - 2.5 = 1.5 gives n = 1, so the values are 2.5 and 3.5.
TEST(DrawRandomRate, TakesOnlyWholeSteps) {
    RandomGenerator random;
    random.seed(7);
    struct Case {
        float min, max;
        std::set<float> values;
    };
    const Case cases[] = {
        {3, 7, {3, 4, 5, 6, 7}},    // n = 4
        {2.5f, 4.0f, {2.5f, 3.5f}}, // n = 1
        {5, 5, {5}},                // n = 0
        {6, 5, {6}},                // n = -1: n + 1 = 0 gives the minimum
        {7, 3, {7, 8, 9}},          // n = -4: the remainder by -3 of a non-negative number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.min << " .. " << c.max);
        // Gathers the distinct results of 400 draws from seed 7; these are compared with the full
        // expected set.
        std::set<float> seen;
        for (int i = 0; i < 400; ++i)
            seen.insert(DrawRandomRate(random, c.min, c.max));
        EXPECT_EQ(seen, c.values);
        // randomRateVaries must report a range as varying exactly when more than one value can be
        // drawn.
        EXPECT_EQ(randomRateVaries(c.min, c.max), c.values.size() > 1);
    }
}

class RandomRatesTest : public EngineTest {};

// The session seeds its generator from the fixture clock's seconds when it is built, so its first
// draw matches a generator seeded the same way. setRandomSeed replaces both the stored seed and
// the generator state, so after seed 1 the first draw is the classic sequence's first value.
TEST_F(RandomRatesTest, SessionSeedsTheGeneratorFromTheClockOnce) {
    RandomGenerator expected;
    expected.seed(t.clock.seconds());
    EXPECT_EQ(session.randomSeed, t.clock.seconds());
    EXPECT_EQ(session.random.Random(), expected.Random());

    setRandomSeed(session, 1);
    EXPECT_EQ(session.randomSeed, 1u);
    EXPECT_EQ(session.random.Random(), 1410184549);
}

// The account's fixed rate of 6 is replaced by a draw between -20 and 40 whenever account random
// rates are on.
constexpr const char* kRandomAccounts = R"({"header": {"startAge": 60, "endAge": 70, "taxRate": 0},
  "accounts": {"accounts": [{"name": "Stocks", "type": 2, "id": 1, "amount": 10000, "rate": 6,
                             "randomMinRate": -20, "randomMaxRate": 40}]}})";

// Record 10 is the end-age row of a 60-to-70 run. A second run continues the generator's sequence
// instead of restarting it, so its balances differ.
TEST_F(RandomRatesTest, RunsDoNotReseed) {
    load(kRandomAccounts);
    session.accountRandomRates = true;
    run();
    const float first = record(10)[kYearInvestment];
    run();
    EXPECT_NE(record(10)[kYearInvestment], first);
    // The same seed gives the same run.
    setRandomSeed(session, 99);
    run();
    const float seeded = record(10)[kYearInvestment];
    setRandomSeed(session, 99);
    run();
    EXPECT_EQ(record(10)[kYearInvestment], seeded);
}

TEST_F(RandomRatesTest, AccountRatesAreShownAndCounted) {
    // Savings has min = max = 7, so its draw is 7 whatever the seed. Empty has no amount.
    load(R"({"header": {"startAge": 60, "endAge": 62, "taxRate": 0},
      "accounts": {"accounts": [
        {"name": "Savings", "type": 2, "id": 1, "amount": 1000, "rate": 3, "randomMinRate": 7,
         "randomMaxRate": 7},
        {"name": "Empty", "type": 2, "id": 2, "rate": 3, "randomMinRate": 1,
         "randomMaxRate": 9}]}})");
    session.accountRandomRates = true;
    session.showDetailedResults = true;
    const Lines lines = run();
    // 1,000.00 at 7 % instead of 3 %: 1,070.00, then 1,144.90.
    EXPECT_FLOAT_EQ(record(2)[kYearInvestment], 1144.9f);
    const Lines year = yearLines(lines, "60.0 ");
    EXPECT_EQ(year[1], "  Account random interest rates in effect.");
    EXPECT_EQ(year[2], "      Savings rate=7.00%");
    // The empty account draws but neither grows nor counts.
    EXPECT_EQ(account("Empty").runCounter, 0);
    // The statistics block closes the output. Number = 2 counts the two years Savings grew, and
    // the average, minimum and maximum cover those years.
    EXPECT_EQ(lines[lines.size() - 2], "Rate Statistics:");
    EXPECT_EQ(lines.back(), "Average Savings Rate = 7.00   Number = 2   Min = 7.00   Max = 7.00  ");
}

TEST_F(RandomRatesTest, GroupRatesReplaceTheAccountsOwn) {
    // Group 0 ("None") has a 0..0 range. Group 1 ("Stocks") is fixed at 4..4, so every draw is 4.
    // Fund B is a different account type yet takes the group rate too. Odd's index 12 falls
    // outside the two-entry table.
    load(R"({"header": {"startAge": 60, "endAge": 61, "taxRate": 0},
      "accounts": {"accounts": [
        {"name": "Fund A", "type": 2, "id": 1, "amount": 1000, "rate": 10, "groupIndex": 1},
        {"name": "Fund B", "type": 4, "id": 2, "amount": 2000, "rate": 1, "groupIndex": 1},
        {"name": "Cash", "type": 2, "id": 3, "amount": 500, "rate": 2, "groupIndex": 0},
        {"name": "Odd", "type": 2, "id": 4, "amount": 100, "rate": 2, "groupIndex": 12}]},
      "groups": {"groupNames": ["None", "Stocks"], "groupRandomMinRate": [0, 4],
                 "groupRandomMaxRate": [0, 4]}})");
    session.groupRandomRates = true;
    session.showDetailedResults = true;
    const Lines lines = run();
    // Both funds grow 4 %; Cash keeps 2 %; a group index outside the table is no group.
    EXPECT_FLOAT_EQ(account("Fund A").workingAmount, 1040.0f);
    EXPECT_FLOAT_EQ(account("Fund B").workingAmount, 2080.0f);
    EXPECT_FLOAT_EQ(account("Cash").workingAmount, 510.0f);
    EXPECT_FLOAT_EQ(account("Odd").workingAmount, 102.0f);
    const Lines year = yearLines(lines, "60.0 ");
    EXPECT_EQ(year[1], "  Group random interest rates in effect.");
    EXPECT_EQ(year[2], "      Stocks rate=4.00%");
    // The group's rate line is written once per year even though two accounts share the group.
    EXPECT_NE(year[3], "      Stocks rate=4.00%"); // once per group and year
    EXPECT_EQ(lines.back(),
              "Average Stocks Rate    = 4.00   Number = 1   Min = 4.00   Max = 4.00  ");
}

} // namespace
} // namespace velmora::testing
