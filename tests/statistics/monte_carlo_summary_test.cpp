// The summary sentences of a Monte Carlo analysis from hand-made results.

#include <gtest/gtest.h>

#include "statistics/monte_carlo_summary.h"

namespace velmora {
namespace {

// The summary's 95.0 comes from the last age row. The five net worth values stand for the 5, 25,
// 50, 75 and 95 % points, and are shown rounded to whole dollars: 29349.6 becomes $29,350 and
// -91051.4 becomes $-91,051.
MonteCarloResult resultOf(int runs, int successful, double medianDepletion) {
    MonteCarloResult r;
    r.runs = runs;
    r.successfulRuns = successful;
    r.medianDepletionAge = medianDepletion;
    r.ages = {{60.0f, {}, {}}, {95.0f, {}, {}}};
    r.finalNetWorth = {-91051.4, 0, 29349.6, 1234567, 2e6};
    return r;
}

TEST(MonteCarloSummary, SaysTheShareThatLastedAndWhenTheOthersRanOut) {
    struct Case {
        int runs, successful;
        double median;
        const char* successRate;
        const char* depletion;
    };
    // Traced cases: 873 of 1000 gives 87.3 %, and 1000 - 873 = 127 runs ran out. When all runs
    // last, the median is given as "none". With none lasting, all 3 ran out at a median of 73.0.
    const Case cases[] = {
        {1000, 873, 84.5,
         "Success rate: 87.3 % (873 of 1000 runs never ran out of liquid savings before age 95.0)",
         "Median depletion age: 84.5 (of the 127 runs that ran out)"},
        {200, 200, 0,
         "Success rate: 100.0 % (200 of 200 runs never ran out of liquid savings before age "
         "95.0)",
         "Median depletion age: none (no run ran out)"},
        {3, 0, 73,
         "Success rate: 0.0 % (0 of 3 runs never ran out of liquid savings before age 95.0)",
         "Median depletion age: 73.0 (of the 3 runs that ran out)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runs);
        const MonteCarloSummary s = monteCarloSummary(resultOf(c.runs, c.successful, c.median));
        EXPECT_EQ(s.successRate, c.successRate);
        EXPECT_EQ(s.depletion, c.depletion);
        EXPECT_EQ(s.finalNetWorth, "Final net worth at 95.0: 5 %: $-91,051, 25 %: $0, 50 %: "
                                   "$29,350, 75 %: $1,234,567, 95 %: $2,000,000");
    }
}

} // namespace
} // namespace velmora
