#include "results/graph_axis.h"

#include <algorithm>
#include <cmath>

#include "results/graph_series.h"

namespace velmora {

namespace {

// The classic program multiplied by a wider 0.1 and stored the product in single precision.
float tenth(float value) {
    return static_cast<float>(static_cast<long double>(value) * 0.1L);
}

// 10 raised to (n - 1), 1 for n of 0 or 1.
float powerBelow(int n) {
    return n <= 1 ? 1.0f : static_cast<float>(std::pow(10.0, n - 1));
}

float rangeOf(float axisMin, float top) {
    const float range = std::fabs(axisMin) + top;
    return range == 0.0f ? 1.0f : range;
}

// A value as the scaling takes it: what is not a finite number counts as 0.
float shown(const std::vector<float>& values, std::size_t row) {
    const float v = values[row];
    return std::isfinite(v) ? v : 0.0f;
}

} // namespace

AxisScale scaleAxis(float maximum, float minimum) {
    // A value that is not a number, or infinite, would never leave the loops below.
    if (!std::isfinite(maximum) || maximum < 0.0f)
        maximum = 0;
    if (!std::isfinite(minimum) || minimum > 0.0f)
        minimum = 0;
    AxisScale scale;
    float m = maximum;
    int n = 0;
    while (m > 1.0f) {
        m = tenth(m);
        ++n;
    }
    const float p = powerBelow(n);
    float top = static_cast<float>(std::trunc(static_cast<double>(m) * 11.0) * p * 1.1);

    // The minimum is never above 0, so the bottom is always searched for.
    float axisMin = 0;
    {
        float a = std::fabs(minimum);
        n = 0;
        while (a > 1.0f) {
            a = tenth(a);
            ++n;
        }
        const float q = static_cast<float>(std::pow(10.0, n - 1));
        const float b = static_cast<float>(std::trunc(static_cast<double>(a) * 10.0) * q);
        // Only these four candidates: a lower minimum falls below the plot.
        for (double factor : {1.0, 1.1, 1.2, 1.3}) {
            const double candidate = -factor * b;
            axisMin = static_cast<float>(candidate);
            if (candidate <= minimum)
                break;
        }
    }

    float range = rangeOf(axisMin, top);
    float step = tenth(range);
    while (maximum + step > top)
        top += step;
    range = rangeOf(axisMin, top);
    step = tenth(range);

    if (axisMin < 0.0f) {
        float s = axisMin;
        for (int k = 1; k <= 9; ++k) {
            s += step;
            if (s == 0.0f)
                break;
            if (s > 0.0f) {
                axisMin -= s;
                if (10.0f * step >= maximum)
                    range = 10.0f * step;
                break;
            }
        }
    }
    scale.axisMin = axisMin;
    scale.axisRange = range;
    scale.step = step;
    scale.top = top;
    return scale;
}

float graphMaximum(const GraphSeries& series, int first, int count) {
    const bool firstOnly = series.kind == kGraphNetWorth || series.kind == kGraphIncoming ||
                           series.kind == kGraphOutgoing;
    const int seriesShown = firstOnly ? std::min(1, series.seriesCount()) : series.seriesCount();
    const int end = std::min(first + count, series.rowCount);
    float maximum = 0;
    for (int s = 0; s < seriesShown; ++s)
        for (int r = std::max(first, 0); r < end; ++r)
            maximum = std::max(maximum, shown(series.values[static_cast<std::size_t>(s)],
                                              static_cast<std::size_t>(r)));
    return maximum;
}

float graphMinimum(const GraphSeries& series, int first, int count) {
    const int end = std::min(first + count, series.rowCount);
    float minimum = 0;
    for (const std::vector<float>& values : series.values)
        for (int r = std::max(first, 0); r < end; ++r)
            minimum = std::min(minimum, shown(values, static_cast<std::size_t>(r)));
    return minimum;
}

} // namespace velmora
