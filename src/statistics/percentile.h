#pragma once
// Percentiles of a sample, by linear interpolation between the closest ranks.

#include <array>
#include <span>

namespace velmora {

// The percentiles every Monte Carlo statistic reports.
inline constexpr std::array<double, 5> kReportedPercentiles{5, 25, 50, 75, 95};
using PercentileBand = std::array<double, kReportedPercentiles.size()>;

// The p-th percentile (0..100) of values sorted ascending: with h = (n - 1) p / 100, the value
// of rank floor(h) plus the fraction of h times the step to the next rank (ranks from 0).
// The first value for p 0 and the last for p 100; 0 for an empty sample.
double percentileOfSorted(std::span<const float> sorted, double p);

// The reported percentiles of the values; sorts them in place.
PercentileBand reportedPercentiles(std::span<float> values);

} // namespace velmora
