#pragma once
// The fan chart of a Monte Carlo analysis: per age, the band of the middle 90 % and of the
// middle half of the runs as shaded areas and the median as a line, on the graphs' axes,
// with the success rate in the title.

#include <array>
#include <string>

#include "platform/canvas.h"
#include "results/graph_drawing.h"
#include "statistics/monte_carlo.h"

namespace velmora {

enum class FanSeries { NetWorth, Liquid };

inline constexpr Rgb kFanOuterBand{198, 219, 239}; // 5th to 95th percentile
inline constexpr Rgb kFanInnerBand{120, 170, 215}; // 25th to 75th
inline constexpr Rgb kFanMedian{8, 48, 107};

// The caption that warns against reading the median as one run's path.
inline constexpr const char* kFanChartNote =
    "At each age, the spread over the runs: the median is not the path of any one run";

struct FanChartOptions {
    FanSeries series = FanSeries::NetWorth;
    Font font;
    // Centred under the legend: what was run (the file, the runs and their rates, the seed).
    std::array<std::string, 2> captions;
};

// "Net Worth - success rate 87.3 % of 2,000 runs".
std::string fanChartTitle(const MonteCarloResult& result, FanSeries series);

// Draws the fan chart in `frame`. Only the frame and the title are drawn when the result
// has no ages. The plot is left for the mouse, as a graph's is.
DrawnGraph drawFanChart(Canvas& canvas, const Rect& frame, const MonteCarloResult& result,
                        const FanChartOptions& options);

} // namespace velmora
