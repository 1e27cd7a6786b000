/*
 * Computes percentiles by linear interpolation between closest ranks; reportedPercentiles sorts a
 * sample in place, then reads each entry of kReportedPercentiles from it through
 * percentileOfSorted.
 */
#include "statistics/percentile.h"

#include <algorithm>
#include <cmath>

namespace velmora {

double percentileOfSorted(std::span<const float> sorted, double p) {
    if (sorted.empty())
        return 0;
    // Example: 5 values and p 30 give h = 4 * 30 / 100 = 1.2, so the result is sorted[1] plus 0.2
    // of the step to sorted[2].
    const double h = static_cast<double>(sorted.size() - 1) * std::clamp(p, 0.0, 100.0) / 100.0;
    const auto below = static_cast<std::size_t>(std::floor(h));
    const double low = sorted[below];
    // Only when h is the last rank, for p 100 or a single value, is there no next rank.
    if (below + 1 >= sorted.size())
        return low;
    return low + (h - static_cast<double>(below)) * (sorted[below + 1] - low);
}

PercentileBand reportedPercentiles(std::span<float> values) {
    std::sort(values.begin(), values.end());
    PercentileBand band{};
    for (std::size_t i = 0; i < band.size(); ++i)
        band[i] = percentileOfSorted(values, kReportedPercentiles[i]);
    return band;
}

} // namespace velmora
