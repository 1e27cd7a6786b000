// Percentiles by linear interpolation between the closest ranks.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "statistics/percentile.h"

namespace velmora::testing {
namespace {

TEST(Percentile, InterpolatesBetweenTheClosestRanks) {
    // h = (n - 1) p / 100; the value of rank floor(h) and the fraction of h of the next step.
    struct Case {
        std::vector<float> sorted;
        double p;
        double expected;
    };
    const Case cases[] = {
        {{1, 2, 3, 4}, 50, 2.5},     // h = 1.5
        {{1, 2, 3, 4}, 25, 1.75},    // h = 0.75
        {{1, 2, 3, 4}, 95, 3.85},    // h = 2.85
        {{1, 2, 3, 4}, 0, 1},        // the first
        {{1, 2, 3, 4}, 100, 4},      // the last
        {{10, 20}, 5, 10.5},         // h = 0.05
        {{-30, 0, 30}, 75, 15},      // h = 1.5, across zero
        {{0, 10, 20, 30, 40}, 25, 10}, // h = 1 exactly: a rank, no interpolation
        {{7}, 5, 7},                 // one value is every percentile
        {{}, 50, 0},                 // no value
        {{1, 2}, 150, 2},            // p beyond 100 is 100
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "p = " << c.p << ", n = " << c.sorted.size());
        EXPECT_NEAR(percentileOfSorted(c.sorted, c.p), c.expected, 1e-9);
    }
}

TEST(Percentile, ReportedPercentilesSortTheValuesFirst) {
    // 21 values: the reported percentiles fall on ranks 1, 5, 10, 15 and 19.
    std::vector<float> values;
    for (int i = 20; i >= 0; --i)
        values.push_back(static_cast<float>(i * 100));
    const PercentileBand band = reportedPercentiles(values);
    EXPECT_EQ(band, (PercentileBand{100, 500, 1000, 1500, 1900}));
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
}

} // namespace
} // namespace velmora::testing
