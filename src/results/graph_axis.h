#pragma once
// The value axis of a graph: its bottom, range and grid step found from the data shown, in
// single precision as the classic graphs computed them, so the grid lines fall where theirs did.

namespace velmora {

struct GraphSeries;

struct AxisScale {
    float axisMin = 0;
    float axisRange = 1;
    float step = 0.1f;
    float top = 0;
};

// From the largest value shown (never below 0) and the smallest (never above 0).
AxisScale scaleAxis(float maximum, float minimum);

// The largest value over `count` rows from `first`: of the first series for kinds 1, 3 and 4,
// of every series otherwise; never below 0.
float graphMaximum(const GraphSeries& series, int first, int count);
// The smallest value of every series over those rows; never above 0.
float graphMinimum(const GraphSeries& series, int first, int count);

} // namespace velmora
